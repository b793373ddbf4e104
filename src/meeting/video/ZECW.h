#pragma once

#include <QFlags>

namespace ZECW {

/// Behaviour switches of an overlay container window.
enum ContainerAttributeFlag : int
{
    NoAttribute = 0,
    /// A show while the window is minimised but visible is ignored; a return to normal shows again.
    FollowWindowState = 4,
    /// A stacking-order change of a hosted widget raises the container on the next loop pass.
    RaiseOnZOrderChange = 8,
    /// The container's geometry follows every move check, not only the forced ones.
    SyncGeometry = 16,
};
Q_DECLARE_FLAGS(ContainerAttribute, ContainerAttributeFlag)

} // namespace ZECW

Q_DECLARE_OPERATORS_FOR_FLAGS(ZECW::ContainerAttribute)
