#!/bin/bash
# Stands in for the privilege prompt (/usr/bin/pkexec) when the client installs an upgrade: it
# installs nothing, writes its arguments one per line into FAKE_INSTALLER_LOG (default
# /tmp/vemora-fake-installer.txt) and ends with FAKE_INSTALLER_EXIT (default 0). Named by
# VEMORA_INSTALL_COMMAND; see README, "The client upgrade".
log="${FAKE_INSTALLER_LOG:-/tmp/vemora-fake-installer.txt}"
: > "$log"
for argument in "$@"; do
    printf '%s\n' "$argument" >> "$log"
done
exit "${FAKE_INSTALLER_EXIT:-0}"
