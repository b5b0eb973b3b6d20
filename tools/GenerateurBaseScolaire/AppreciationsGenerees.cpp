#include "tools/GenerateurBaseScolaire/AppreciationsGenerees.h"

#include <map>
#include <set>

#include "base/BaseXiVlm.h"
#include "queries/Requetes_Eleve.h"
#include "tables/marks/TableTrv_Appreciation.h"
#include "tables/marks/TableTrv_Bulletin.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tools/GenerateurBaseScolaire/Tirage.h"

namespace GenerateurBaseScolaire {

const char16_t* const kAppreciationsService[8] = {
    u"Bon travail, continuez ainsi.", u"Des efforts à poursuivre.", u"Ensemble satisfaisant.",
    u"Trop de bavardages en classe.", u"Très bon trimestre.", u"Travail irrégulier.",
    u"Participation active et pertinente.", u"Résultats fragiles, il faut s'accrocher.",
};
const char16_t* const kAppreciationsGenerales[5] = {
    u"Trimestre encourageant.", u"Bon ensemble, mais le travail doit être plus régulier.",
    u"Excellent trimestre, félicitations.", u"Résultats insuffisants : un sursaut est attendu.",
    u"Élève sérieux et impliqué.",
};

namespace {

// The rank of a report card's general appreciation of that entry.
constexpr uint32_t kRangGlobale = 1 + AG_Globale;
constexpr uint32_t kRangColonneA = 1;
constexpr uint32_t kRangConseilDeClasse = 9;

// Every pupil of the class stands among those marked.
bool TouteLaClasse(const std::set<uint32_t>& ANotes, const TypeEnsembleCardinal& AClasse) {
  for (int32_t i = 0; i < AClasse.Count(); ++i)
    if (ANotes.count(AClasse.Element(i)) == 0) return false;
  return true;
}

class TAppreciations {
 public:
  TAppreciations(TBaseXiVlm& ABase, TTirage& ATirage) : B(ABase), FTirage(ATirage) {}

  // The appreciation of rank ARang, its text drawn among ATextes, unless
  // one stands already.
  template <size_t N>
  void Ecrire(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode, uint32_t ARang,
              const char16_t* const (&ATextes)[N]) {
    if (B.XiAppreciation()->NumeroAppreciation(AEleve, AClasse, AService, APeriode, ARang) != 0) return;
    TypeAppreciation ligne;
    B.XiAppreciation()->InitialiserArticle(ligne);
    ligne.NumeroEleve = AEleve;
    ligne.NumeroClasse = AClasse;
    ligne.NumeroService = AService;
    ligne.NumeroPeriodeNotation = APeriode;
    ligne.Rang = ARang;
    ligne.Intitule = FTirage.Parmi(ATextes);
    B.XiAppreciation()->Creer(ligne);
  }

  void DesServices() {
    for (const uint32_t numero : *B.XiService()) {
      TypeService service;
      if (!B.XiService()->TryLireArticle(numero, service) || service.NumeroClasse == 0) continue;
      // The pupils it marks, by the period each assessment is filed under.
      // A period where the whole class is marked already needs no more of
      // its assessments read (most of the school's: each marks them all).
      TypeEnsembleCardinal classe;
      B.RequetesEleve()->ElevesDeClassePrincipaleSurAnnee(service.NumeroClasse, classe);
      std::map<uint32_t, std::set<uint32_t>> notesParPeriode;
      const TypeListeCardinal liens = B.XiRelationDevoirService()->NumerosRelationsDeService(numero);
      for (int32_t i = 0; i < liens.Count(); ++i) {
        TypeRelationDevoirService lien;
        if (!B.XiRelationDevoirService()->TryLireArticle(liens.Element(i), lien)) continue;
        std::set<uint32_t>& notes = notesParPeriode[lien.NumeroPeriodeNotationPrincipale];
        if (notes.size() == static_cast<size_t>(classe.Count()) && TouteLaClasse(notes, classe)) continue;
        const TypeListeCardinal eleves = B.XiNoteDEleve()->NumerosElevesDeDevoir(lien.NumeroDevoir);
        for (int32_t e = 0; e < eleves.Count(); ++e) notes.insert(eleves.Element(e));
      }
      for (const auto& [periode, eleves] : notesParPeriode) {
        if (periode == 0) continue;
        for (const uint32_t eleve : eleves)
          Ecrire(eleve, service.NumeroClasse, numero, periode, kRangColonneA, kAppreciationsService);
        Ecrire(0, service.NumeroClasse, numero, periode, kRangConseilDeClasse, kAppreciationsService);
      }
    }
  }

  void Generales(const std::vector<TClasseAppreciee>& AClasses) {
    for (const TClasseAppreciee& classe : AClasses)
      for (const uint32_t periode : classe.Periodes)
        for (const uint32_t eleve : classe.Eleves)
          Ecrire(eleve, classe.Numero, 0, periode, kRangGlobale, kAppreciationsGenerales);
  }

 private:
  TBaseXiVlm& B;
  TTirage& FTirage;
};

}  // namespace

void CompleterAppreciations(TBaseXiVlm& ABase, TTirage& ATirage, const std::vector<TClasseAppreciee>& AClassesGenerales) {
  TAppreciations appreciations(ABase, ATirage);
  appreciations.DesServices();
  appreciations.Generales(AClassesGenerales);
}

}  // namespace GenerateurBaseScolaire
