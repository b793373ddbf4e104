#!/bin/sh
# Makes the stand-in web server's certificates in the folder given (once; again when the server
# certificate has less than a day left, or the folder's are not as this script makes them): a new
# certificate authority restricted by name constraints to names under ".localhost" and to no IP
# address, and a server certificate for *.vemora.localhost and *.elsewhere.localhost signed by it.
# The authority's key signs that one certificate and is deleted: it never lies in the folder, so
# nothing can sign with the authority afterwards; a new server certificate comes with a new
# authority. The server's key stays in the folder, readable by the owner only: the build's folder,
# or, installed as rtcsdk-standin-certificates.sh, the user's own that the stand-in makes on first
# need. A link in the folder's place is refused. A third argument names the authority (NSS files
# certificates of one subject under one nickname, so the user's authority has a name of its own).
#   make-certificates.sh OPENSSL FOLDER [NAME]
#   make-certificates.sh --authority-extensions    the authority's extensions, one a line
#   make-certificates.sh --check OPENSSL CA        whether CA is an authority as this script makes
set -eu

# What the authority may sign, one -addext value a line: server certificates, no further
# authority, names under ".localhost" only. A permitted DNS subtree leaves other kinds of name
# unconstrained, so every IPv4 and IPv6 address is excluded as well.
authority_extensions() {
    echo "basicConstraints=critical,CA:TRUE,pathlen:0"
    echo "keyUsage=critical,keyCertSign,cRLSign"
    echo "nameConstraints=critical,permitted;DNS:.localhost,excluded;IP:0.0.0.0/0.0.0.0,excluded;IP:::/::"
}

# A new authority at $2.crt with its key at $2.key, named $3, by openssl $1.
make_authority() {
    openssl_=$1 base=$2 cn=$3
    set --
    while IFS= read -r extension; do
        set -- "$@" -addext "$extension"
    done <<EXTENSIONS
$(authority_extensions)
EXTENSIONS
    # As long as the server certificate it signs; with its key gone it signs nothing more.
    "$openssl_" req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -sha256 \
        -keyout "$base.key" -out "$base.crt" -days 398 -subj "/O=Vemora stand-in/CN=$cn" "$@" 2>/dev/null
}

# The authority's extensions as openssl prints them, to compare with a new one's.
printed_extensions() {
    "$1" x509 -in "$2" -noout -ext basicConstraints,keyUsage,nameConstraints 2>/dev/null
}

# Whether $2 is an authority as this script makes them: its extensions are those of a new one.
is_our_authority() {
    scratch="$(mktemp -d)"
    make_authority "$1" "$scratch/reference" reference
    expected="$(printed_extensions "$1" "$scratch/reference.crt")"
    rm -rf "$scratch"
    [ "$(printed_extensions "$1" "$2")" = "$expected" ]
}

case "${1:-}" in
--authority-extensions)
    authority_extensions
    exit 0
    ;;
--check)
    if is_our_authority "$2" "$3"; then
        exit 0
    fi
    echo "make-certificates.sh: $3 is not a certificate authority as the stand-in makes them" >&2
    exit 1
    ;;
esac

openssl="$1"
out="$2"
name="${3:-Vemora stand-in local CA}"
umask 077
if [ -L "$out" ]; then
    echo "make-certificates.sh: $out is a link, not a folder of its own" >&2
    exit 1
fi
# The certificates are made again unless they are all there, none of them a link, the server's
# signed by the folder's authority, valid for another day, and the authority as made here: a
# folder of an older version still holds its authority's key, and that authority may sign for any
# IP address.
usable=yes
for file in ca.crt server.crt server.key; do
    if ! [ -f "$out/$file" ] || [ -L "$out/$file" ]; then
        usable=no
    fi
done
# A making folder left behind: a run was cut short, perhaps between moving the files in.
for making in "$out"/.making.*; do
    if [ -e "$making" ] || [ -L "$making" ]; then
        usable=no
    fi
done
if [ "$usable" = yes ] && ! [ -e "$out/ca.key" ] \
    && "$openssl" x509 -checkend 86400 -noout -in "$out/server.crt" >/dev/null 2>&1 \
    && "$openssl" verify -CAfile "$out/ca.crt" "$out/server.crt" >/dev/null 2>&1 \
    && is_our_authority "$openssl" "$out/ca.crt"; then
    exit 0
fi
mkdir -p "$out"
# The authority's key lives beside the certificates, in the owner's folder, until it has signed.
# A run that was killed may have left one behind, the key in it.
rm -rf "$out"/.making.* "$out/ca.key" "$out/ca.srl"
tmp="$(mktemp -d "$out/.making.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
make_authority "$openssl" "$tmp/ca" "$name"
"$openssl" req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -sha256 \
    -keyout "$tmp/server.key" -out "$tmp/server.csr" -subj "/O=Vemora stand-in/CN=*.vemora.localhost" 2>/dev/null
cat > "$tmp/server.ext" <<EXT
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
subjectAltName=DNS:*.vemora.localhost,DNS:*.elsewhere.localhost
EXT
# 397 days: the longest a browser accepts for a server certificate.
"$openssl" x509 -req -sha256 -in "$tmp/server.csr" -CA "$tmp/ca.crt" -CAkey "$tmp/ca.key" \
    -CAcreateserial -CAserial "$tmp/ca.srl" -out "$tmp/server.crt" -days 397 -extfile "$tmp/server.ext" 2>/dev/null
rm -f "$tmp/ca.key"
chmod 0644 "$tmp/ca.crt" "$tmp/server.crt"
mv -f "$tmp/server.key" "$out/server.key"
mv -f "$tmp/server.crt" "$out/server.crt"
mv -f "$tmp/ca.crt" "$out/ca.crt"
