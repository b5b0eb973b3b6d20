// GenerateurCarnetDeNotes --graine N --sortie FICHIER [--professeur LOGIN] [--mot-de-passe TEXTE]
//                         [--nouveau-devoir JJ/MM/AAAA] [--notes-modifiees N] [--supprimer-appreciation RANG]
//                         [--supprimer-service RANG] [--sous-matiere LIBELLE] [--voeu-orientation COMMENTAIRE]
//                         [--renommer-niveau LIBELLE] [--relire]
// Writes the grade-book stream of a teacher of the school generated from the
// seed (small size), with the edits asked for (GenerateurCarnetDeNotes.h,
// README.md), and prints the row count of each stored table holding rows,
// one line each: "<table> <lignes>", then "TOTAL <lignes>"; with --relire,
// the counts of the file read back. An error prints "ERREUR <texte>" on the
// standard error and ends with status 1; a bad argument prints what is
// wrong and the usage, and ends with status 2; nothing is written then.
#include <cstdio>
#include <exception>
#include <string>

#include "foundation/ClasseFinalisable.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tools/GenerateurCarnetDeNotes/GenerateurCarnetDeNotes.h"

namespace {

int Usage(const std::string& AErreur) {
  if (!AErreur.empty()) std::fprintf(stderr, "%s\n", AErreur.c_str());
  std::fputs(
      "usage : GenerateurCarnetDeNotes --graine <entier> --sortie <fichier> [--professeur <login>] "
      "[--mot-de-passe <texte>] [--nouveau-devoir <jj/mm/aaaa>] [--notes-modifiees <nombre>] "
      "[--supprimer-appreciation <rang>] [--supprimer-service <rang>] [--sous-matiere <libellé>] "
      "[--voeu-orientation <commentaire>] [--renommer-niveau <libellé>] [--relire]\n",
      stderr);
  return 2;
}

// A whole number from 0 to AMaximum.
bool Entier(const Chaine& AValeur, int64_t AMaximum, int64_t& ANombre) {
  return TryStrToInt64(AValeur, ANombre) && ANombre >= 0 && ANombre <= AMaximum;
}

// A date written dd/mm/yyyy.
bool Date(const Chaine& AValeur, TDateTime& ADate) {
  const std::string texte = VersUtf8(AValeur);
  int jour = 0, mois = 0, annee = 0;
  char fin = 0;
  if (std::sscanf(texte.c_str(), "%2d/%2d/%4d%c", &jour, &mois, &annee, &fin) != 3 || texte.size() != 10)
    return false;
  return TryEncodeDate(annee, mois, jour, ADate);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace GenerateurCarnetDeNotes;
  TOptionsProgramme options;
  TEditionsCarnet& editions = options.Carnet.Editions;
  bool avecGraine = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--relire") {
      options.Relire = true;
      continue;
    }
    if (argument.rfind("--", 0) != 0) return Usage("argument inattendu : " + argument);
    if (i + 1 >= argc) return Usage("valeur manquante après " + argument);
    const Chaine valeur = DepuisUtf8(argv[++i]);
    int64_t nombre = 0;
    if (argument == "--graine") {
      if (!Entier(valeur, 0xFFFFFFFFll, nombre)) return Usage("graine invalide : " + VersUtf8(valeur));
      options.Graine = static_cast<uint32_t>(nombre);
      avecGraine = true;
    } else if (argument == "--sortie") {
      options.Sortie = valeur;
    } else if (argument == "--professeur") {
      options.Carnet.LoginProfesseur = valeur;
    } else if (argument == "--mot-de-passe") {
      options.Carnet.MotDePasseCarnet = valeur;
    } else if (argument == "--nouveau-devoir") {
      if (!Date(valeur, editions.DateNouveauDevoir)) return Usage("date invalide : " + VersUtf8(valeur));
    } else if (argument == "--notes-modifiees") {
      if (!Entier(valeur, 10000, nombre) || nombre == 0) return Usage("nombre de notes invalide : " + VersUtf8(valeur));
      editions.NotesModifiees = static_cast<int32_t>(nombre);
    } else if (argument == "--supprimer-appreciation") {
      if (!Entier(valeur, 10000, nombre)) return Usage("rang invalide : " + VersUtf8(valeur));
      editions.AppreciationSupprimee = static_cast<int32_t>(nombre);
    } else if (argument == "--supprimer-service") {
      if (!Entier(valeur, 10000, nombre)) return Usage("rang invalide : " + VersUtf8(valeur));
      editions.ServiceSupprime = static_cast<int32_t>(nombre);
    } else if (argument == "--sous-matiere") {
      if (Trim(valeur).empty()) return Usage("libellé de sous-matière vide");
      editions.NouvelleSousMatiere = valeur;
    } else if (argument == "--voeu-orientation") {
      if (Trim(valeur).empty()) return Usage("commentaire de vœu vide");
      editions.CommentaireVoeu = valeur;
    } else if (argument == "--renommer-niveau") {
      if (Trim(valeur).empty()) return Usage("libellé de niveau vide");
      editions.NiveauRenomme = valeur;
    } else {
      return Usage("option inconnue : " + argument);
    }
  }
  if (!avecGraine) return Usage("--graine manquante");
  if (options.Sortie.empty()) return Usage("--sortie manquante");

  int code = 0;
  try {
    uint64_t total = 0;
    for (const TCompteTableCarnet& compte : Generer(options)) {
      std::printf("%s %u\n", VersUtf8(compte.Nom).c_str(), compte.Lignes);
      total += compte.Lignes;
    }
    std::printf("TOTAL %llu\n", static_cast<unsigned long long>(total));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ERREUR %s\n", VersUtf8(MessageException(e)).c_str());
    code = 1;
  }
  ExecuterFinalisations();
  return code;
}
