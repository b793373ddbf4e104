#!/bin/sh
# Makes the stand-in web server's certificates in the folder given (once; again when the server
# certificate has less than a day left): a certificate authority restricted by name constraints
# to names under ".localhost", and a server certificate for *.vemora.localhost and
# *.elsewhere.localhost signed by it. The keys stay in that folder, readable by the owner only: the
# build's folder, or, installed as rtcsdk-standin-certificates.sh, the user's own that the stand-in
# makes them in on first need. A third argument names the authority (NSS files certificates of one
# subject under one nickname, so the user's authority has a name of its own).
set -eu
openssl="$1"
out="$2"
name="${3:-Vemora stand-in local CA}"
if [ -f "$out/server.crt" ] && [ -f "$out/server.key" ] && [ -f "$out/ca.crt" ] \
    && "$openssl" x509 -checkend 86400 -noout -in "$out/server.crt" >/dev/null 2>&1; then
    exit 0
fi
umask 077
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# The authority is kept while it is valid, so that a browser database that trusts it keeps doing so.
if ! [ -f "$out/ca.key" ] || ! "$openssl" x509 -checkend 2592000 -noout -in "$out/ca.crt" >/dev/null 2>&1; then
    "$openssl" req -x509 -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -sha256 \
        -keyout "$tmp/ca.key" -out "$tmp/ca.crt" -days 3650 -subj "/O=Vemora stand-in/CN=$name" \
        -addext "basicConstraints=critical,CA:TRUE,pathlen:0" \
        -addext "keyUsage=critical,keyCertSign,cRLSign" \
        -addext "nameConstraints=critical,permitted;DNS:.localhost" 2>/dev/null
    mv "$tmp/ca.key" "$out/ca.key"
    mv "$tmp/ca.crt" "$out/ca.crt"
fi
"$openssl" req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -sha256 \
    -keyout "$tmp/server.key" -out "$tmp/server.csr" -subj "/O=Vemora stand-in/CN=*.vemora.localhost" 2>/dev/null
cat > "$tmp/server.ext" <<EXT
basicConstraints=critical,CA:FALSE
keyUsage=critical,digitalSignature
extendedKeyUsage=serverAuth
subjectAltName=DNS:*.vemora.localhost,DNS:*.elsewhere.localhost
EXT
# 397 days: the longest a browser accepts for a server certificate.
"$openssl" x509 -req -sha256 -in "$tmp/server.csr" -CA "$out/ca.crt" -CAkey "$out/ca.key" \
    -CAcreateserial -CAserial "$tmp/ca.srl" -out "$tmp/server.crt" -days 397 -extfile "$tmp/server.ext" 2>/dev/null
mv "$tmp/server.key" "$out/server.key"
mv "$tmp/server.crt" "$out/server.crt"
chmod 0644 "$out/ca.crt" "$out/server.crt"
