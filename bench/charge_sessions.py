#!/usr/bin/env python3
"""Logged-in sessions over the network: the demonstration (a generated
school, seed 1, complete size, served by the simulated main server; the
release program publishing the spaces on the loopback, started as
scripts/demonstration starts it) under a clock that stands in the school
year, then, for each count of sessions asked, so many pupils logged in from
addresses of their own asking their report card and timetable in a closed
loop (ChargeSessions, bench/charge/): requests/s, p50, p99, errors and the
program's processor time per request, one line per count.

    bench/charge-sessions.sh [--programmes build/release] [--sessions 1,16,64] [--duree 20] [--chauffe 3]
                             [--instant "2026-02-09 10:00:00"] [--semaine 24] [--profil DOSSIER] [--garder]
                             [--fils N] [--coeurs-programme LISTE] [--coeurs-charge LISTE]

--programmes  the release build: ServeurPublicationWeb (with Config.lng,
              langues/, ressources/), ServeurPrincipalSimule,
              GenerateurBaseScolaire, MotDePasseService and ChargeSessions
--instant     where the program's clock starts (faketime; it then runs at
              its pace): a Monday when the report cards of the first
              trimester and of the first semester are published
--profil      also records the program with `perf record -g` over each
              count's measured window, into DOSSIER/perf-<N>.data
--garder      keeps the temporary folder (the school, the journals)
--fils        the program's count of request threads (its FILSREQUETES
              setting: 0 builds every page on the main thread); without
              it, the program's default
--coeurs-programme, --coeurs-charge
              the cores (a taskset list, "8-11") the program's threads
              are held to once it started, and those of the load, so that
              the clients do not take the program's cores; without them,
              both run where this script runs

Everything runs in a temporary folder of its own, on free ports; the
program and the simulated main server are stopped at the end by their
process numbers. Exits 1 when a count could not be measured.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time
import types

import banc_demonstration as banc

RACINE_SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def horloge_decalee(instant):
    """The environment that starts the children's clocks at the instant
    (libfaketime; the monotonic clock left alone)."""
    bibliotheques = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")
    if not bibliotheques:
        raise SystemExit("faketime n'est pas installé (scripts/install-deps)")
    return {"LD_PRELOAD": bibliotheques[0], "FAKETIME": "@" + instant, "FAKETIME_DONT_FAKE_MONOTONIC": "1"}


def temps_processeur(pid):
    """The process's processor time so far, in seconds."""
    with open("/proc/%d/stat" % pid) as f:
        champs = f.read().rsplit(")", 1)[1].split()
    return (int(champs[11]) + int(champs[12])) / os.sysconf("SC_CLK_TCK")


def attendre_repos(pid, delai_s=300):
    """Until the program spends less than a twentieth of a core: after
    "Démarrage OK." it still writes its base cache (compressed) on a thread
    of its own, which would count in the first figures."""
    limite = time.monotonic() + delai_s
    avant = temps_processeur(pid)
    while time.monotonic() < limite:
        time.sleep(1)
        apres = temps_processeur(pid)
        if apres - avant < 0.05:
            return
        avant = apres


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--programmes", default=os.path.join(RACINE_SOURCE, "build", "release"))
    arguments.add_argument("--sessions", default="1,16,64")
    arguments.add_argument("--duree", type=float, default=20)
    arguments.add_argument("--chauffe", type=float, default=3)
    arguments.add_argument("--instant", default="2026-02-09 10:00:00")
    arguments.add_argument("--semaine", default="24", help="the timetable's week (24: that of the instant)")
    arguments.add_argument("--profil")
    arguments.add_argument("--garder", action="store_true")
    arguments.add_argument("--fils", type=int, help="the program's request threads (FILSREQUETES; else its default)")
    arguments.add_argument("--coeurs-programme", help="the cores the program runs on once started (taskset list)")
    arguments.add_argument("--coeurs-charge", help="the cores the load runs on (taskset list)")
    options = arguments.parse_args()
    comptes = [int(n) for n in options.sessions.split(",")]
    charge = os.path.join(os.path.abspath(options.programmes), "ChargeSessions")
    if not os.access(charge, os.X_OK):
        raise SystemExit("ChargeSessions manque dans %s" % options.programmes)

    demo = banc.module_demonstration()
    dossier = tempfile.mkdtemp(prefix="charge-sessions-")
    # The children inherit the clock; this script's own is left alone.
    os.environ.update(horloge_decalee(options.instant))
    port = demo.port_libre()
    demonstration = demo.Demonstration(types.SimpleNamespace(
        programmes=options.programmes, dossier=dossier, port=port, taille="complete", duree=0, attente=300, fils=options.fils))
    statut = 0
    try:
        demonstration.demarrer()
        for nom in ("LD_PRELOAD", "FAKETIME", "FAKETIME_DONT_FAKE_MONOTONIC"):
            os.environ.pop(nom, None)
        pid = demonstration.programme.pid
        if options.coeurs_programme:
            subprocess.run(["taskset", "-a", "-p", "-c", options.coeurs_programme, str(pid)], check=True,
                           stdout=subprocess.DEVNULL)
        base = os.path.join(dossier, "ecole", "base.vlm")
        attendre_repos(pid)
        print("", flush=True)
        for n in comptes:
            pinces = ["taskset", "-c", options.coeurs_charge] if options.coeurs_charge else []
            charge_n = subprocess.Popen(pinces + [charge, "--port", str(port), "--base", base, "--sessions", str(n),
                                         "--duree", str(options.duree), "--chauffe", str(options.chauffe),
                                         "--semaine", options.semaine, "--pid", str(pid)],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            profil = None
            # The profile covers the measured window only: the logins and
            # the first pages of each class (computed, then served from the
            # program's memo) stay out of it.
            if charge_n.stdout.readline().strip() == "MESURE" and options.profil:
                os.makedirs(options.profil, exist_ok=True)
                profil = subprocess.Popen(["perf", "record", "--call-graph", "dwarf,16384", "-F", "499", "-p",
                                           str(pid), "-o", os.path.join(options.profil, "perf-%d.data" % n), "--",
                                           "sleep", str(options.duree)],
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            sortie, erreurs = charge_n.communicate()
            if profil is not None:
                profil.wait()
            print(sortie.strip() or "sessions %d : pas de mesure" % n, flush=True)
            if erreurs.strip():
                print("  " + erreurs.strip().replace("\n", "\n  "), flush=True)
            if charge_n.returncode != 0:
                statut = 1
            if demonstration.programme.poll() is not None:
                print("Le programme s'est arrêté (statut %d)." % demonstration.programme.returncode, flush=True)
                return 1
    except demo.Echec as e:
        demo.signaler_echec(e)
        statut = 1
    finally:
        if not banc.terminer(demonstration, dossier, options.garder):
            statut = 1
    return statut


if __name__ == "__main__":
    sys.exit(main())
