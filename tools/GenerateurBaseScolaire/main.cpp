// GenerateurBaseScolaire --graine N --sortie FICHIER.vlm [--taille complete|petite]
//                        [--fichiers DOSSIER] [--sans-comptes-essai] [--identite LOGIN]
//                        [--numero-national INE]
// Writes a school base made up from the seed (GenerateurBaseScolaire.h,
// README.md) and prints the row count of each stored table, one line each:
// "<table> <lignes>", then "TOTAL <lignes>". With --identite, then the
// identity of the pupil whose own login is LOGIN, read back from the base:
// "IDENTITE <nom>\t<prénom>\t<jj/mm/aaaa>" (the tests that sign a pupil on
// by his identity, whose birth date the seed draws). --numero-national gives
// the login fixture's pupil ESSAI.ELEVE that national number (the tests of
// the ENT's first-page web service, which names him by it).
#include <cstdio>
#include <exception>
#include <string>

#include "base/BaseXiVlm.h"
#include "foundation/ClasseFinalisable.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace {

int Usage() {
  std::fputs(
      "usage : GenerateurBaseScolaire --graine <entier> --sortie <fichier.vlm> [--taille complete|petite] "
      "[--fichiers <dossier>] [--sans-comptes-essai] [--identite <login>] [--numero-national <INE>]\n",
      stderr);
  return 2;
}

// "IDENTITE <nom>\t<prénom>\t<jj/mm/aaaa>" of the pupil whose own login is
// ALogin in the base written to AFichier; an error when none.
void EcrireIdentite(const Chaine& AFichier, const Chaine& ALogin) {
  const GenerateurBaseScolaire::TBaseScolaireRelue relue(AFichier, 0);
  TBaseXiVlm& base = *relue.Base();
  TypeEleve eleve;
  if (base.XiEleve()->TryLireArticle(GenerateurBaseScolaire::EleveDeLogin(base, ALogin), eleve)) {
    std::printf("IDENTITE %s\t%s\t%s\n", VersUtf8(eleve.Nom).c_str(), VersUtf8(eleve.Prenom).c_str(),
                VersUtf8(FormatDateTime(u"dd/mm/yyyy", eleve.InfoNaissance.Date)).c_str());
    return;
  }
  throw Exception(u"Aucun élève de login " + ALogin);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace GenerateurBaseScolaire;
  TOptionsGeneration options;
  bool avecGraine = false;
  Chaine identite;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--sans-comptes-essai") {
      options.ComptesEssai = false;
      continue;
    }
    if (i + 1 >= argc) return Usage();
    const Chaine valeur = DepuisUtf8(argv[++i]);
    if (argument == "--graine") {
      int64_t graine = 0;
      if (!TryStrToInt64(valeur, graine) || graine < 0 || graine > 0xFFFFFFFFll) return Usage();
      options.Graine = static_cast<uint32_t>(graine);
      avecGraine = true;
    } else if (argument == "--sortie") {
      options.Sortie = valeur;
    } else if (argument == "--taille") {
      if (!TailleDeNom(valeur, options.Taille)) return Usage();
    } else if (argument == "--fichiers") {
      options.DossierFichiersExternes = valeur;
    } else if (argument == "--identite") {
      identite = valeur;
    } else if (argument == "--numero-national") {
      options.NumeroNationalEssai = valeur;
    } else {
      return Usage();
    }
  }
  if (!avecGraine || options.Sortie.empty()) return Usage();

  int code = 0;
  try {
    PreparerProgramme();
    uint64_t total = 0;
    for (const TCompteTable& compte : Generer(options)) {
      std::printf("%s %u\n", VersUtf8(compte.Nom).c_str(), compte.Lignes);
      total += compte.Lignes;
    }
    std::printf("TOTAL %llu\n", static_cast<unsigned long long>(total));
    if (!identite.empty()) EcrireIdentite(options.Sortie, identite);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ERREUR %s\n", VersUtf8(MessageException(e)).c_str());
    code = 1;
  }
  ExecuterFinalisations();
  return code;
}
