#!/bin/sh
# The HTTP server engine against nginx, run by hand (never by ctest) on an
# optimised build: `make build-release`, then
#   bench/http-contre-nginx.sh
# nginx (Debian's) runs from its own configuration in a temporary folder:
# 127.0.0.1, one worker, no access log, in the foreground, gzip_static on (a
# script.js.gz made once beside the script, as a site ships it).
# ServeurHttpEssai serves /kio and, through its file handler (--dossier), the
# same folder as nginx.
#
# Cases: the 1 KiB answer; a 47 KiB script without compression; the same
# with "Accept-Encoding: gzip, deflate" (nginx sends its gzip file, the
# engine its deflate form, made once and kept with the file's state). Each
# with "Connection: keep-alive" then "Connection: close" (wrk sends no
# Connection header of its own, and without one an HTTP/1.1 request is
# answered "Close"). Then every case again while 1,000 idle slow
# connections are held open on the server measured: each sends the start of
# a request, then a header byte every few seconds; one the server closes is
# opened again. They come from 127.0.0.2 to 127.0.0.5 (250 each, under the
# engine's default cap per client), wrk from 127.0.0.1.
#
# Goals, per case, in one run: requests/s at least 0.8 times nginx's, p99 at
# most twice nginx's; the last column says whether both hold.
#
# Settings (environment): SERVEUR_HTTP_ESSAI (the program, default
# build/release/ServeurHttpEssai), DUREE (wrk's -d, 10s), CONNEXIONS (-c, 64),
# FILS (-t, 2), LENTES (idle slow connections, 1000). Both servers and the
# holder of the slow connections are ended by their process numbers.
#
# With APPELS=N, the system calls instead: for each of the six cases, N
# requests (16 connections at a time, by a small client of the script's
# own) to each server while `strace -c -f` is attached to it (the engine,
# nginx's worker), then the calls per request, in all and by call.
set -eu

RACINE=$(cd "$(dirname "$0")/.." && pwd)
BINAIRE=${SERVEUR_HTTP_ESSAI:-$RACINE/build/release/ServeurHttpEssai}
DUREE=${DUREE:-10s}
CONNEXIONS=${CONNEXIONS:-64}
FILS=${FILS:-2}
LENTES=${LENTES:-1000}

for outil in nginx wrk python3 curl gzip ${APPELS:+strace}; do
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
PID_LENTES=""
PID_STRACE=""
terminer() {
  [ -n "$PID_STRACE" ] && kill "$PID_STRACE" 2>/dev/null && wait "$PID_STRACE" 2>/dev/null || true
  [ -n "$PID_LENTES" ] && kill "$PID_LENTES" 2>/dev/null && wait "$PID_LENTES" 2>/dev/null || true
  [ -n "$PID_NGINX" ] && kill "$PID_NGINX" 2>/dev/null && wait "$PID_NGINX" 2>/dev/null || true
  [ -n "$PID_SERVEUR" ] && kill "$PID_SERVEUR" 2>/dev/null && wait "$PID_SERVEUR" 2>/dev/null || true
  rm -rf "$DOSSIER"
}
trap terminer EXIT INT TERM

# nginx's worker runs as an unprivileged user: it must read the folder.
chmod 755 "$DOSSIER"
mkdir -p "$DOSSIER/www" "$DOSSIER/temp"
python3 -c 'import sys; sys.stdout.write("0123456789abcdef" * 64)' > "$DOSSIER/www/kio"
# 47 KiB of script, compressible as a real one (names, numbers, comments).
python3 - "$DOSSIER/www/script.js" <<'FIN'
import random, sys
r = random.Random(47)
mots = ["element", "valeur", "liste", "page", "espace", "eleve", "note", "classe", "periode", "service"]
lignes = []
while sum(len(l) for l in lignes) < 47 * 1024:
    a, b = r.choice(mots), r.choice(mots)
    lignes.append("function %s%d(a%s) { return a%s.%s + %d; } // %s %s\n"
                  % (a, r.randrange(1000), b, b, r.choice(mots), r.randrange(100000), a, b))
open(sys.argv[1], "w").write("".join(lignes)[:47 * 1024])
FIN
gzip -k -1 "$DOSSIER/www/script.js"
chmod -R a+rX "$DOSSIER/www"
PORT_NGINX=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$DOSSIER/nginx.conf" <<FIN
daemon off;
worker_processes 1;
pid $DOSSIER/nginx.pid;
error_log $DOSSIER/erreurs.log;
worker_rlimit_nofile 8192;
events { worker_connections 4096; }
http {
  access_log off;
  default_type text/plain;
  types { application/javascript js; }
  keepalive_requests 1000000;
  gzip_static on;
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
ulimit -n 8192 2>/dev/null || true
"$NGINX" -p "$DOSSIER" -c "$DOSSIER/nginx.conf" &
PID_NGINX=$!

"$BINAIRE" --port 0 --connexions-max 100000 --dossier "$DOSSIER/www" > "$DOSSIER/pret" &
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

# Both must answer the same bytes, compressed or not.
for port in "$PORT_NGINX" "$PORT_SERVEUR"; do
  [ "$(curl -s "http://127.0.0.1:$port/kio" | wc -c)" = 1024 ] || { echo "$port ne répond pas 1 Kio" >&2; exit 1; }
  curl -s "http://127.0.0.1:$port/script.js" | cmp -s - "$DOSSIER/www/script.js" || {
    echo "$port ne répond pas le script" >&2
    exit 1
  }
  curl -s -H "Accept-Encoding: gzip, deflate" -D "$DOSSIER/entete" "http://127.0.0.1:$port/script.js" > "$DOSSIER/corps"
  python3 - "$DOSSIER/entete" "$DOSSIER/corps" "$DOSSIER/www/script.js" <<'FIN' || { echo "$port : forme compressée incorrecte" >&2; exit 1; }
import sys, zlib
entete = open(sys.argv[1]).read().lower()
corps = open(sys.argv[2], "rb").read()
codage = "gzip" if "content-encoding: gzip" in entete else "deflate" if "content-encoding: deflate" in entete else None
assert codage, entete
octets = zlib.decompress(corps, 31 if codage == "gzip" else -15)
assert octets == open(sys.argv[3], "rb").read()
FIN
done

# The path a case's first word names, and whether it asks for compression.
lire_cas() {
  chemin=/kio
  compression=""
  case "$1" in
    script) chemin=/script.js ;;
    script+compression) chemin=/script.js; compression=oui ;;
  esac
}

if [ -n "${APPELS:-}" ]; then
  # N requests over 16 connections, each answer read whole (Content-Length)
  # before the connection's next request; a connection closed for
  # "Connection: close" is opened again.
  cat > "$DOSSIER/requetes.py" <<'FIN'
import selectors, socket, sys
port, chemin, mode, total = int(sys.argv[1]), sys.argv[2], sys.argv[3], int(sys.argv[4])
codage = "Accept-Encoding: gzip, deflate\r\n" if len(sys.argv) > 5 else ""
requete = ("GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\nConnection: %s\r\n%s\r\n" % (chemin, port, mode, codage)).encode()
choix = selectors.DefaultSelector()
envoyees = finies = 0
def envoyer(etat):
    global envoyees
    if etat.get("socket") is None:
        etat["socket"] = socket.create_connection(("127.0.0.1", port))
        choix.register(etat["socket"], selectors.EVENT_READ, etat)
    etat["recu"] = b""
    etat["socket"].sendall(requete)
    envoyees += 1
def fermer(etat):
    choix.unregister(etat["socket"])
    etat["socket"].close()
    etat["socket"] = None
for _ in range(min(16, total)):
    envoyer({})
while finies < total:
    for cle, _ in choix.select(10):
        etat = cle.data
        octets = etat["socket"].recv(1 << 20)
        if not octets:
            sys.exit("connexion fermée avant la réponse")
        etat["recu"] += octets
        fin = etat["recu"].find(b"\r\n\r\n")
        if fin < 0:
            continue
        tete = etat["recu"][:fin].decode("latin-1").lower()
        longueur = int(tete.split("content-length:")[1].split("\r\n")[0])
        if len(etat["recu"]) < fin + 4 + longueur:
            continue
        if not tete.startswith("http/1.1 200"):
            sys.exit(tete)
        finies += 1
        if mode == "close":
            fermer(etat)
        if envoyees < total:
            envoyer(etat)
        elif etat["socket"] is not None:
            fermer(etat)
FIN
  # strace's summary as "calls-per-request name=calls-per-request ...".
  cat > "$DOSSIER/appels.py" <<'FIN'
import sys
appels = {}
for ligne in open(sys.argv[1]).read().splitlines():
    champs = ligne.split()
    if len(champs) >= 5 and champs[0][0].isdigit() and champs[-1] not in ("total", "syscall"):
        appels[champs[-1]] = int(champs[3])
n = int(sys.argv[2])
print("%.2f %s" % (sum(appels.values()) / n, " ".join("%s=%.2f" % (nom, c / n) for nom, c in
      sorted(appels.items(), key=lambda x: -x[1]) if c / n >= 0.01)))
FIN
  PID_TRAVAILLEUR=$(pgrep -P "$PID_NGINX" | head -1)
  printf '%-30s %8s %8s  %s\n' cas nous nginx "détail (nous | nginx)"
  for cas in "kio keep-alive" "kio close" "script keep-alive" "script close" "script+compression keep-alive" \
             "script+compression close"; do
    set -- $cas
    lire_cas "$1"
    resultats=""
    for cible in "$PORT_SERVEUR:$PID_SERVEUR" "$PORT_NGINX:$PID_TRAVAILLEUR"; do
      strace -c -f -p "${cible#*:}" -o "$DOSSIER/trace" 2>/dev/null &
      PID_STRACE=$!
      sleep 1
      python3 "$DOSSIER/requetes.py" "${cible%%:*}" "$chemin" "$2" "$APPELS" $compression
      kill -INT "$PID_STRACE"
      wait "$PID_STRACE" 2>/dev/null || true
      PID_STRACE=""
      resultats="$resultats|$(python3 "$DOSSIER/appels.py" "$DOSSIER/trace" "$APPELS")"
    done
    python3 -c '
import sys
nom, nous, nginx = sys.argv[1], sys.argv[2].split(" ", 1), sys.argv[3].split(" ", 1)
print("%-30s %8s %8s  %s | %s" % (nom, nous[0], nginx[0], nous[1] if len(nous) > 1 else "", nginx[1] if len(nginx) > 1 else ""))' \
      "$cas" "$(echo "$resultats" | cut -d'|' -f2)" "$(echo "$resultats" | cut -d'|' -f3)"
  done
  exit 0
fi

# Holds $LENTES idle slow connections on the port given until it is ended.
cat > "$DOSSIER/lentes.py" <<'FIN'
import selectors, socket, sys, time
port, nombre = int(sys.argv[1]), int(sys.argv[2])
sources = ["127.0.0.%d" % (2 + i % 4) for i in range(nombre)]
ouvertes = {}
def ouvrir(i):
    try:
        s = socket.create_connection(("127.0.0.1", port), 5, source_address=(sources[i], 0))
        s.sendall(b"GET /kio HTTP/1.1\r\nHost: x\r\n")
        s.setblocking(False)
        ouvertes[i] = s
    except OSError:
        ouvertes.pop(i, None)
for i in range(nombre):
    ouvrir(i)
print("OUVERTES %d" % len(ouvertes), flush=True)
while True:
    time.sleep(2)
    for i in range(nombre):
        s = ouvertes.get(i)
        if s is not None:
            try:
                if s.recv(1, socket.MSG_PEEK) == b"":
                    raise OSError
            except BlockingIOError:
                try:
                    s.send(b"X")
                    continue
                except OSError:
                    pass
            except OSError:
                pass
            s.close()
        ouvrir(i)
FIN

# wrk's output to "requests/s p99-in-ms errors".
mesurer() {
  sortie=$(wrk -t "$FILS" -c "$CONNEXIONS" -d "$DUREE" --latency "$@")
  echo "$sortie" | python3 -c '
import re, sys
texte = sys.stdin.read()
debit = re.search(r"^Requests/sec:\s+([\d.]+)", texte, re.M).group(1)
valeur, unite = re.search(r"^\s+99%\s+([\d.]+)(us|ms|s)", texte, re.M).groups()
p99 = float(valeur) * {"us": 0.001, "ms": 1.0, "s": 1000.0}[unite]
erreurs = re.findall(r"(Socket errors.*|Non-2xx.*)", texte)
print("%s %.2f %s" % (debit, p99, ";".join(e.strip().replace(" ", "_") for e in erreurs) or "-"))'
}

printf '%-34s %12s %12s %7s %10s %10s %s\n' cas "nous req/s" "nginx req/s" ratio "nous p99" "nginx p99" objectifs
for lentes in 0 "$LENTES"; do
  for cas in "kio keep-alive" "kio close" "script keep-alive" "script close" "script+compression keep-alive" \
             "script+compression close"; do
    set -- $cas
    lire_cas "$1"
    entetes=""
    [ -n "$compression" ] && entetes="Accept-Encoding: gzip, deflate"
    resultats=""
    for port in "$PORT_SERVEUR" "$PORT_NGINX"; do
      if [ "$lentes" != 0 ]; then
        python3 "$DOSSIER/lentes.py" "$port" "$lentes" > "$DOSSIER/lentes.txt" &
        PID_LENTES=$!
        for _ in $(seq 300); do grep -q OUVERTES "$DOSSIER/lentes.txt" 2>/dev/null && break; sleep 0.1; done
      fi
      if [ -n "$entetes" ]; then
        r=$(mesurer -H "Connection: $2" -H "$entetes" "http://127.0.0.1:$port$chemin")
      else
        r=$(mesurer -H "Connection: $2" "http://127.0.0.1:$port$chemin")
      fi
      resultats="$resultats $r"
      if [ -n "$PID_LENTES" ]; then
        kill "$PID_LENTES" 2>/dev/null; wait "$PID_LENTES" 2>/dev/null || true
        PID_LENTES=""
        sleep 1
      fi
    done
    set -- $resultats
    nom="$cas"
    [ "$lentes" != 0 ] && nom="$cas +$lentes lentes"
    python3 -c '
import sys
nom, nous, p99n, en, ng, p99g, eg = sys.argv[1:8]
ratio = float(nous) / float(ng)
ok = ratio >= 0.8 and float(p99n) <= 2 * float(p99g)
notes = " ".join(x for x in (en, eg) if x != "-")
print("%-34s %12.0f %12.0f %7.2f %8.2fms %8.2fms %s %s" % (nom, float(nous), float(ng), ratio, float(p99n), float(p99g),
      "atteints" if ok else "MANQUES", notes))' "$nom" "$1" "$2" "$3" "$4" "$5" "$6"
  done
done
