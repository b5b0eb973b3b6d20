#include "domain/CriteresExtraction.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmClasse.h"
#include "domain/VlmGroupe.h"
#include "domain/VlmNiveau.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmSituation.h"
#include "queries/Requetes_RegimeEleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_StatutEleve.h"

namespace CriteresExtraction {

namespace {

TypeCritereExtractionEleve GCritereEleve;
TypeCritereExtractionCourrierEleve GCritereCourrierEleve;
TypeCritereExtractionDevoir GCritereDevoir;

// Every article of the table in its creation order, the cursor saved and
// restored around the walk.
template <class T, class TTable>
void ParcourirTable(TTable* AXi, const std::function<void(const T&)>& AVisiter) {
  if (AXi == nullptr) return;
  TGardeCurseur garde(AXi);
  OutilsCurseur::ParcourirIndexDepuisPremier<T>(AXi->GestionCourant(), AXi->IndexCreation(), [&](const T& AArticle) {
    AVisiter(AArticle);
    return false;
  });
}

// 0 and the number of every article of the table.
template <class TTable>
void ZeroEtTousLesArticles(TTable* AXi, TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Vider();
  AEnsemble.Ajouter(0);
  if (AXi == nullptr) return;
  TDynArray<uint32_t> numeros;
  AXi->GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) AEnsemble.Ajouter(numero);
}

void RemplirListesCommunes(TBaseXiTrv& ABase, TypeEnsembleCardinal& AClasses, TypeEnsembleCardinal& AGroupes,
                           TypeEnsembleCardinal& ANiveaux, TypeEnsembleCardinal& ARegimes) {
  AClasses.Vider();
  TClasse::ParcourirClasses([&] {
    TypeClasse classe;
    if (OutilsCurseur::LireCourant(ABase.XiClasse(), classe) && !classe.Nom.empty())
      AClasses.Ajouter(OutilsCurseur::NumeroCourant(ABase.XiClasse()));
    return false;
  });
  AGroupes.Vider();
  TGroupe::ParcourirGroupes([&] {
    TypeGroupe groupe;
    if (OutilsCurseur::LireCourant(ABase.XiGroupe(), groupe) && !groupe.NomVIRAMEL.empty())
      AGroupes.Ajouter(OutilsCurseur::NumeroCourant(ABase.XiGroupe()));
    return false;
  });
  ANiveaux.Vider();
  TNiveau::ParcourirNiveaux([&] {
    TypeNiveau niveau;
    if (OutilsCurseur::LireCourant(ABase.XiNiveau(), niveau) && !niveau.Libelle.empty())
      ANiveaux.Ajouter(OutilsCurseur::NumeroCourant(ABase.XiNiveau()));
    return false;
  });
  ARegimes.Vider();
  if (ABase.RequetesRegimeEleve() != nullptr) {
    TypeListeCardinal regimes;
    ABase.RequetesRegimeEleve()->RegimesUtilises(true, regimes);
    for (int32_t i = 0; i < regimes.Count(); ++i) ARegimes.Ajouter(regimes.Element(i));
  }
}

void RecalculerAnneesNaissance(TBaseXiTrv& ABase, TypeCritereExtractionEleve& ACritere) {
  uint16_t anneeMax = cAnneeNaissanceMin;
  uint16_t anneeMin = cAnneeNaissanceMax;
  ParcourirTable<TypeEleve>(ABase.XiEleve(), [&](const TypeEleve& AEleve) {
    uint16_t annee = 0, mois = 0, jour = 0;
    DecodeDate(AEleve.InfoNaissance.Date, annee, mois, jour);
    if (annee > anneeMax) anneeMax = annee;
    if (annee < anneeMin) anneeMin = annee;
  });
  ACritere.AnneeFinMax = anneeMax;
  ACritere.AnneeFin = anneeMax;
  ACritere.AnneeDebutMin = anneeMin;
  ACritere.AnneeDebut = anneeMin;
}

}  // namespace

TypeCritereExtractionEleve& CritereEleve() { return GCritereEleve; }
TypeCritereExtractionCourrierEleve& CritereCourrierEleve() { return GCritereCourrierEleve; }
TypeCritereExtractionDevoir& CritereDevoir() { return GCritereDevoir; }

void InitialiserAuDemarrage() {
  GCritereCourrierEleve = TypeCritereExtractionCourrierEleve{};
  GCritereEleve = TypeCritereExtractionEleve{};
  GCritereEleve.Sexe = 3;
  GCritereEleve.ASSRNiveau = 7;
  GCritereDevoir = TypeCritereExtractionDevoir{};
  GCritereDevoir.AuMoinsUneDeCesRess = true;
  GCritereDevoir.ToutesLesDates = true;
}

void RecalculerCriteresElevesEtCourriers() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return;
  // While the base is being read its tables are not complete: the criteria
  // wait for the recomputation that follows the reading.
  TNetBase* netBase = VlmSituation::NetBaseCourante();
  if (netBase != nullptr && netBase->EstOperationEnCours(onb_Lecture)) return;

  TypeCritereExtractionCourrierEleve& courrier = GCritereCourrierEleve;
  TypeCritereExtractionEleve& eleve = GCritereEleve;
  RemplirListesCommunes(*base, eleve.ListeClasse, eleve.ListeGroupe, eleve.ListeNiveau, eleve.ListeRegime);
  courrier.ListeClasse = eleve.ListeClasse;
  courrier.ListeGroupe = eleve.ListeGroupe;
  courrier.ListeNiveau = eleve.ListeNiveau;
  courrier.ListeRegime = eleve.ListeRegime;
  courrier.SourceEleve = 0;
  courrier.AvecCritereNombre = false;
  courrier.SeulmntMineur = false;
  courrier.SourceNombre = 0;
  courrier.Nombre = 0;

  eleve.Sexe = 3;
  eleve.ASSRNiveau = 7;
  eleve.AvecNaissanceEleve = false;
  eleve.UniquementRedoublant = false;
  RecalculerAnneesNaissance(*base, eleve);
  eleve.SourceEleve = 0;
  ZeroEtTousLesArticles(base->XiStatutEleve(), eleve.ListeStatut);
  ZeroEtTousLesArticles(base->XiEtablissement(), eleve.ListeEtablissement);
  ZeroEtTousLesArticles(base->XiMatiere(), eleve.ListeOption1);
  eleve.ListeOption2 = eleve.ListeOption1;
  eleve.ListeOption3 = eleve.ListeOption1;
}

void RecalculerCriteresDevoirs() {
  TypeCritereExtractionDevoir& devoir = GCritereDevoir;
  devoir.ListeMatiere.Vider();
  devoir.ListeProfesseur.Vider();
  devoir.ListeGroupe.Vider();
  devoir.ListeClasse.Vider();
  devoir.AuMoinsUneDeCesRess = true;
  devoir.ToutesCesRessources = false;
  devoir.ToutesLesDates = true;
  devoir.EntreLesDates = false;
  devoir.Obligatoire = false;
  devoir.CommeUneNote = false;
  devoir.CommeUnBonus = false;
  devoir.Limiter = false;
  const TypePeriodeNotationCalcul& periode = VlmPeriodeNotation::PeriodeNotationCalcul();
  devoir.DateDebut = periode.DateDebutNotation;
  devoir.DateFin = periode.DateFinNotation;
  devoir.PeriodeNotation = 0;
}

}  // namespace CriteresExtraction
