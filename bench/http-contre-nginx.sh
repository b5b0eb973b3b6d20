#!/bin/sh
# The HTTP server engine against nginx, on the same 1 KiB answer, run by hand
# (never by ctest) on an optimised build: `make build-release`, then
#   bench/http-contre-nginx.sh
# nginx (Debian's) runs from its own configuration in a temporary folder:
# 127.0.0.1, one worker, no access log, in the foreground. ServeurHttpEssai
# serves /kio. wrk measures each with --latency, with "Connection:
# keep-alive" then "Connection: close" (wrk sends no Connection header of its
# own, and without one an HTTP/1.1 request is answered "Close"). Both servers
# are ended by their process numbers.
#
# Settings (environment): SERVEUR_HTTP_ESSAI (the program, default
# build/release/ServeurHttpEssai), DUREE (wrk's -d, 10s), CONNEXIONS (-c, 64),
# FILS (-t, 2).
set -eu

RACINE=$(cd "$(dirname "$0")/.." && pwd)
BINAIRE=${SERVEUR_HTTP_ESSAI:-$RACINE/build/release/ServeurHttpEssai}
DUREE=${DUREE:-10s}
CONNEXIONS=${CONNEXIONS:-64}
FILS=${FILS:-2}

for outil in nginx wrk python3; do
  command -v "$outil" >/dev/null 2>&1 || [ -x "/usr/sbin/$outil" ] || {
    echo "$outil est absent : scripts/install-deps l'installe" >&2
    exit 1
  }
done
[ -x "$BINAIRE" ] || {
  echo "$BINAIRE est absent : make build-release" >&2
  exit 1
}
NGINX=$(command -v nginx || echo /usr/sbin/nginx)

DOSSIER=$(mktemp -d)
PID_NGINX=""
PID_SERVEUR=""
terminer() {
  [ -n "$PID_NGINX" ] && kill "$PID_NGINX" 2>/dev/null && wait "$PID_NGINX" 2>/dev/null || true
  [ -n "$PID_SERVEUR" ] && kill "$PID_SERVEUR" 2>/dev/null && wait "$PID_SERVEUR" 2>/dev/null || true
  rm -rf "$DOSSIER"
}
trap terminer EXIT INT TERM

# nginx's worker runs as an unprivileged user: it must read the folder.
chmod 755 "$DOSSIER"
mkdir -p "$DOSSIER/www" "$DOSSIER/temp"
python3 -c 'import sys; sys.stdout.write("0123456789abcdef" * 64)' > "$DOSSIER/www/kio"
PORT_NGINX=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$DOSSIER/nginx.conf" <<FIN
daemon off;
worker_processes 1;
pid $DOSSIER/nginx.pid;
error_log $DOSSIER/erreurs.log;
events { worker_connections 4096; }
http {
  access_log off;
  default_type text/plain;
  keepalive_requests 1000000;
  client_body_temp_path $DOSSIER/temp;
  proxy_temp_path $DOSSIER/temp;
  fastcgi_temp_path $DOSSIER/temp;
  uwsgi_temp_path $DOSSIER/temp;
  scgi_temp_path $DOSSIER/temp;
  server {
    listen 127.0.0.1:$PORT_NGINX;
    root $DOSSIER/www;
  }
}
FIN
"$NGINX" -p "$DOSSIER" -c "$DOSSIER/nginx.conf" &
PID_NGINX=$!

"$BINAIRE" --port 0 --connexions-max 100000 > "$DOSSIER/pret" &
PID_SERVEUR=$!
for _ in $(seq 100); do
  grep -q PRET "$DOSSIER/pret" 2>/dev/null && break
  sleep 0.1
done
PORT_SERVEUR=$(awk '/^PRET/ { print $2 }' "$DOSSIER/pret")
[ -n "$PORT_SERVEUR" ] || { echo "ServeurHttpEssai n'a pas démarré" >&2; exit 1; }
for _ in $(seq 100); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1', $PORT_NGINX), 1)" 2>/dev/null && break
  sleep 0.1
done

# Both must answer the same bytes.
for url in "http://127.0.0.1:$PORT_NGINX/kio" "http://127.0.0.1:$PORT_SERVEUR/kio"; do
  [ "$(curl -s "$url" | wc -c)" = 1024 ] || { echo "$url ne répond pas 1 Kio" >&2; exit 1; }
done

printf '%-18s %-11s %12s %10s %10s\n' serveur connexion "requêtes/s" p50 p99
for cible in "nginx $PORT_NGINX" "ServeurHttpEssai $PORT_SERVEUR"; do
  set -- $cible
  for connexion in keep-alive close; do
    sortie=$(wrk -t "$FILS" -c "$CONNEXIONS" -d "$DUREE" --latency -H "Connection: $connexion" "http://127.0.0.1:$2/kio")
    debit=$(echo "$sortie" | awk '/^Requests\/sec/ { print $2 }')
    p50=$(echo "$sortie" | awk '$1 == "50%" { print $2 }')
    p99=$(echo "$sortie" | awk '$1 == "99%" { print $2 }')
    erreurs=$(echo "$sortie" | grep -E "Socket errors|Non-2xx" | tr -s ' ' | tr '\n' ' ' || true)
    printf '%-18s %-11s %12s %10s %10s %s\n' "$1" "$connexion" "$debit" "$p50" "$p99" "$erreurs"
  done
done
