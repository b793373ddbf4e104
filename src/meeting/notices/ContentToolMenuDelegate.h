#pragma once

#include <QString>

/// What a content tool menu shows and whom it tells about clicks: sections of check items, each
/// with a title row. The menu does not own its delegate; the delegate must outlive it.
class ContentToolMenuDelegate
{
public:
    virtual int numberOfSections() = 0;
    virtual QString titleForSection(int section) = 0;
    virtual int numberOfItemsInSection(int section) = 0;
    virtual QString titleForItem(int section, int index) = 0;
    /// A separator line follows the section when this returns the section's own number.
    virtual int separatorForSection(int section) = 0;
    virtual void didSelectItem(int section, int index) = 0;
    virtual bool isFirstSectionTitleDimmed() = 0;

    virtual ~ContentToolMenuDelegate() = default;
};
