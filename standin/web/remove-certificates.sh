#!/bin/sh
# Removes what an installed client's stand-in engine made for the user who runs this: the web
# certificates in the client's data folder ($XDG_DATA_HOME/vemora-client/standin-web) and the
# trust in their authority, "Vemora stand-in (installed client)" in the user's NSS database
# ($HOME/.pki/nssdb). Removing the package cannot do it: apt-get purge does not enter users' home
# folders. Each user runs it, or an administrator for a user: sudo -H -u NAME <this command>.
# Installed as files/bin/remove-standin-certificates; a client started again makes them anew.
set -eu
nickname="Vemora stand-in (installed client)"
data="${XDG_DATA_HOME:-}"
case "$data" in
/*) ;;
*) data="$HOME/.local/share" ;; # a relative XDG_DATA_HOME counts for nothing, as in the client
esac
folder="$data/vemora-client/standin-web"
nssdb="$HOME/.pki/nssdb"
status=0
# A link in the folder's place goes, not what it points to.
if [ -e "$folder" ] || [ -L "$folder" ]; then
    rm -rf -- "$folder"
    echo "removed the stand-in's web certificates: $folder"
else
    echo "no stand-in web certificates in $folder"
fi
if [ -f "$nssdb/cert9.db" ]; then
    if command -v certutil >/dev/null 2>&1; then
        # Every certificate of the nickname, an older authority's too.
        removed=0
        while certutil -D -d "sql:$nssdb" -n "$nickname" >/dev/null 2>&1; do
            removed=$((removed + 1))
        done
        if [ "$removed" -gt 0 ]; then
            echo "removed \"$nickname\" from the NSS database $nssdb"
        else
            echo "the NSS database $nssdb trusts no \"$nickname\""
        fi
    else
        echo "certutil (libnss3-tools) is missing: \"$nickname\" stays in $nssdb" >&2
        status=1
    fi
else
    echo "no NSS database in $nssdb"
fi
exit "$status"
