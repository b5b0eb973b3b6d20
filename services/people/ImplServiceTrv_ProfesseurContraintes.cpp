// What the timetable and the service planning need to know of a teacher:
// his timetable constraints, kept in a row of their own that the teacher
// designates and that the service changes straight through the constraints
// table (there is no constraints service); his service quotas; his
// discipline, whose change frees the forecast entries proposed to him as a
// teacher of it; his preferred subject, which becomes one of his subjects.
// The numeric constraints differ only by their row of cProfContraintesRegles
// (the field and how the value is capped): each setter is one call of the
// one shape over its row.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/XiClientServeurBase.h"
#include "link/ResultatsServices.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_ProfesseurPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationProfMatiere.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/forecast/TableTrv_RelationProfesseurPrevisionnel.h"

namespace {

// How a numeric constraint's new value is adjusted before it is stored (a
// maximum of 0 means no maximum).
enum class ProfContraintesPlafond : uint8_t {
  // Stored as given.
  Aucun,
  // The day's maximum: a non-zero value also lowers the half-days' maxima
  // above it.
  DemiJournees,
  // A half-day's maximum: no more than the day's maximum, when there is one.
  Journee,
  // A count of days: no more than the days of the grid's week.
  JoursSemaine,
  // A count of hours of a shortened day: below the places of a grid day.
  PlacesJour,
};

struct TProfContraintesRegle {
  uint32_t TypeContraintesProfesseur::*Champ;
  ProfContraintesPlafond Plafond;
};

// The rows of cProfContraintesRegles, in its order.
enum class ProfContrainte : uint8_t {
  MaxHeuresParJour,
  MaxHeuresMatin,
  MaxHeuresApresMidi,
  MaxMatinsTravailles,
  MaxApresMidisTravailles,
  JoursLibresGarantis,
  DemiJoursLibresGarantis,
  JoursEcourtesMatin,
  HeuresEcourteesMatin,
  JoursEcourtesApresMidi,
  HeuresEcourteesApresMidi,
};

using TC = TypeContraintesProfesseur;
const TProfContraintesRegle cProfContraintesRegles[] = {
    {&TC::MaxHeuresParJour, ProfContraintesPlafond::DemiJournees},
    {&TC::MaxHeuresMatin, ProfContraintesPlafond::Journee},
    {&TC::MaxHeuresApresMidi, ProfContraintesPlafond::Journee},
    {&TC::MaxMatinsTravailles, ProfContraintesPlafond::Aucun},
    {&TC::MaxApresMidisTravailles, ProfContraintesPlafond::Aucun},
    {&TC::JoursLibresGarantis, ProfContraintesPlafond::Aucun},
    {&TC::DemiJoursLibresGarantis, ProfContraintesPlafond::Aucun},
    {&TC::JoursEcourtesAuPlusTotGarantis, ProfContraintesPlafond::JoursSemaine},
    {&TC::NombreHeuresEcourteesAuPlusTot, ProfContraintesPlafond::PlacesJour},
    {&TC::JoursEcourtesAuPlusTardGarantis, ProfContraintesPlafond::JoursSemaine},
    {&TC::NombreHeuresEcourteesAuPlusTard, ProfContraintesPlafond::PlacesJour},
};
static_assert(std::size(cProfContraintesRegles) == static_cast<size_t>(ProfContrainte::HeuresEcourteesApresMidi) + 1);

void ProfContraintesAppliquer(TypeContraintesProfesseur& AContraintes, const TProfContraintesRegle& ARegle,
                              uint32_t AValeur, const TParametresGrille& AGrille) {
  uint32_t& champ = AContraintes.*ARegle.Champ;
  champ = AValeur;
  switch (ARegle.Plafond) {
    case ProfContraintesPlafond::Aucun: break;
    case ProfContraintesPlafond::DemiJournees:
      if (AValeur != 0) {
        AContraintes.MaxHeuresMatin = std::min(AContraintes.MaxHeuresMatin, AValeur);
        AContraintes.MaxHeuresApresMidi = std::min(AContraintes.MaxHeuresApresMidi, AValeur);
      }
      break;
    case ProfContraintesPlafond::Journee:
      if (AContraintes.MaxHeuresParJour != 0 && AContraintes.MaxHeuresParJour < AValeur)
        champ = AContraintes.MaxHeuresParJour;
      break;
    case ProfContraintesPlafond::JoursSemaine:
      champ = std::min(AValeur, static_cast<uint32_t>(std::max(AGrille.GetNombreJoursOuvres(), 0)));
      break;
    case ProfContraintesPlafond::PlacesJour: {
      const uint32_t places = AGrille.GetPlacesParJour();
      // A grid without places leaves no hour to shorten (and no place to
      // count down from).
      if (AValeur >= places) champ = places == 0 ? 0 : places - 1;
      break;
    }
  }
}

// The teacher's constraints row changed by AChangement, in a transaction.
// Guarded: the teacher and the row must be modifiable; otherwise (the
// canteen days) only the default teacher is refused. A teacher without a
// constraints row: "Modification impossible".
void ProfContraintesChanger(TServiceProfesseur& AService, uint32_t ANumeroProfesseur, bool AGarde,
                            const std::function<void(TypeContraintesProfesseur&)>& AChangement) {
  TXiProfesseur& professeurs = *AService.BaseTrv().XiProfesseur();
  TXiContraintesProfesseur& contraintes = *AService.BaseTrv().XiContraintesProfesseur();
  if (AGarde)
    TServicesBase::VerifierArticleModifiable(&professeurs, ANumeroProfesseur);
  else if (ANumeroProfesseur != 0 && ANumeroProfesseur == professeurs.GetNumeroProfesseurVide())
    TServicesBase::LeverResultatArticleParDefaut(&professeurs);
  TypeProfesseur professeur;
  professeurs.LireArticle(ANumeroProfesseur, professeur);
  AService.DansTransaction([&] {
    const uint32_t numero = professeur.NumeroContraintes;
    if (!contraintes.ArticleExiste(numero)) TServicesBase::LeverResultatModificationImpossible(&professeurs);
    if (AGarde) TServicesBase::VerifierArticleModifiable(&contraintes, numero);
    TypeContraintesProfesseur ligne;
    contraintes.LireArticle(numero, ligne);
    AChangement(ligne);
    Ecriture(contraintes, numero, ligne);
  });
}

void ProfContraintesModifier(TServiceProfesseur& AService, ProfContrainte AContrainte, uint32_t ANumeroProfesseur,
                             uint32_t AValeur) {
  const TProfContraintesRegle& regle = cProfContraintesRegles[static_cast<size_t>(AContrainte)];
  const TParametresGrille& grille = *AService.BaseTrv().ParametresGrille();
  ProfContraintesChanger(AService, ANumeroProfesseur, true, [&](TypeContraintesProfesseur& AContraintes) {
    ProfContraintesAppliquer(AContraintes, regle, AValeur, grille);
  });
}

// The rendered quota never exceeds the quota.
void ProfQuotitePlafonner(TypeProfesseur& AProfesseur) {
  if (AProfesseur.QuotiteServiceRendu > AProfesseur.QuotiteService)
    AProfesseur.QuotiteServiceRendu = AProfesseur.QuotiteService;
}

}  // namespace

// ---- Discipline and preferred subject

void TServiceProfesseur::ModifierDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) {
  VerifierArticleModifiable(&Xi(), ANumeroProfesseur);
  TypeProfesseur professeur;
  Xi().LireArticle(ANumeroProfesseur, professeur);
  DansTransaction([&] {
    professeur.NumeroDiscipline = ANumeroDiscipline;
    Ecriture(Xi(), ANumeroProfesseur, professeur);
    // The entries proposed to him because he belonged to the discipline no
    // longer hold: they go back to be assigned.
    const TDynArray<uint32_t> entrees =
        BaseTrv()
            .XiRelationProfesseurPrevisionnel()
            ->NumerosPrevisionnelsDeProfesseurProposeDeLaDiscipline(ANumeroProfesseur, true)
            .VersTableau();
    Service<IServiceProfesseurPrevisionnel>()->ModifierEtatServiceEtProfsTableau(
        entrees, TypeEtatServiceRepart::NonAttribue, ceInconnu, 0, 0, OOT_AnnulerSiErreur);
  });
}

void TServiceProfesseur::ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) {
  TXiMatiere& matieres = *BaseTrv().XiMatiere();
  matieres.VerifierArticleExiste(ANumeroMatiere, true);
  VerifierArticleModifiable(&Xi(), ANumeroProfesseur);
  TypeProfesseur professeur;
  Xi().LireArticle(ANumeroProfesseur, professeur);
  DansTransaction([&] {
    professeur.NumeroMatierePref = ANumeroMatiere;
    Ecriture(Xi(), ANumeroProfesseur, professeur);
    // The preferred subject becomes one of his subjects, the main one, unless
    // it is the default subject (which no relation may name) or already one
    // of them, whose flag stays as it is.
    if (ANumeroMatiere == matieres.GetNumeroMatiereVide()) return;
    if (BaseTrv().XiRelationProfMatiere()->NumeroRelation(ANumeroProfesseur, ANumeroMatiere) != 0) return;
    const IPtr<IServiceRelationProfMatiere> relations = Service<IServiceRelationProfMatiere>();
    uint32_t relation = 0;
    relations->Creer(ANumeroProfesseur, ANumeroMatiere, true, relation);
    relations->ModifierMatierePrincipale(relation, true);
  });
}

// ---- Quotas and teaching attributes

void TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroProfesseur, const TypeDuree& AQuotiteService) {
  Modification(Xi(), ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    AProfesseur.QuotiteService = AQuotiteService;
    ProfQuotitePlafonner(AProfesseur);
  });
}

void TServiceProfesseur::ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur,
                                                     const TypeDuree& AQuotiteServiceRendu) {
  Modification(Xi(), ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    AProfesseur.QuotiteServiceRendu = AQuotiteServiceRendu;
    ProfQuotitePlafonner(AProfesseur);
  });
}

// ---- Timetable constraints

void TServiceProfesseur::ModifierTravailEnDemiJournee(uint32_t ANumeroProfesseur, bool ATravailEnDemiJournee) {
  ProfContraintesChanger(*this, ANumeroProfesseur, true, [&](TypeContraintesProfesseur& AContraintes) {
    AContraintes.TravailEnDemiJournee = ATravailEnDemiJournee;
  });
}

void TServiceProfesseur::ModifierMaxHeuresParJour(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresParJour) {
  ProfContraintesModifier(*this, ProfContrainte::MaxHeuresParJour, ANumeroProfesseur, AMaxHeuresParJour);
}

void TServiceProfesseur::ModifierMaxHeuresMatin(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresMatin) {
  ProfContraintesModifier(*this, ProfContrainte::MaxHeuresMatin, ANumeroProfesseur, AMaxHeuresMatin);
}

void TServiceProfesseur::ModifierMaxHeuresApresMidi(uint32_t ANumeroProfesseur, uint32_t AMaxHeuresApresMidi) {
  ProfContraintesModifier(*this, ProfContrainte::MaxHeuresApresMidi, ANumeroProfesseur, AMaxHeuresApresMidi);
}

void TServiceProfesseur::ModifierMaxMatinsTravailles(uint32_t ANumeroProfesseur, uint32_t AMaxMatinsTravailles) {
  ProfContraintesModifier(*this, ProfContrainte::MaxMatinsTravailles, ANumeroProfesseur, AMaxMatinsTravailles);
}

void TServiceProfesseur::ModifierMaxApresMidisTravailles(uint32_t ANumeroProfesseur,
                                                         uint32_t AMaxApresMidisTravailles) {
  ProfContraintesModifier(*this, ProfContrainte::MaxApresMidisTravailles, ANumeroProfesseur, AMaxApresMidisTravailles);
}

IPtr<IResultat> TServiceProfesseur::ModifierMaxApresMidisTravaillesTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                           uint32_t AMaxApresMidisTravailles,
                                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierMaxApresMidisTravailles(ANumero, AMaxApresMidisTravailles); });
}

void TServiceProfesseur::ModifierJoursLibresGarantis(uint32_t ANumeroProfesseur, uint32_t AJoursLibresGarantis) {
  ProfContraintesModifier(*this, ProfContrainte::JoursLibresGarantis, ANumeroProfesseur, AJoursLibresGarantis);
}

void TServiceProfesseur::ModifierDemiJoursLibresGarantis(uint32_t ANumeroProfesseur,
                                                         uint32_t ADemiJoursLibresGarantis) {
  ProfContraintesModifier(*this, ProfContrainte::DemiJoursLibresGarantis, ANumeroProfesseur, ADemiJoursLibresGarantis);
}

IPtr<IResultat> TServiceProfesseur::ModifierDemiJoursLibresGarantisTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                           uint32_t ADemiJoursLibresGarantis,
                                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierDemiJoursLibresGarantis(ANumero, ADemiJoursLibresGarantis); });
}

void TServiceProfesseur::ModifierJoursEcourtesMatin(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesMatin) {
  ProfContraintesModifier(*this, ProfContrainte::JoursEcourtesMatin, ANumeroProfesseur, AJoursEcourtesMatin);
}

void TServiceProfesseur::ModifierHeuresEcourteesMatin(uint32_t ANumeroProfesseur, uint32_t AHeuresEcourteesMatin) {
  ProfContraintesModifier(*this, ProfContrainte::HeuresEcourteesMatin, ANumeroProfesseur, AHeuresEcourteesMatin);
}

void TServiceProfesseur::ModifierJoursEcourtesApresMidi(uint32_t ANumeroProfesseur, uint32_t AJoursEcourtesApresMidi) {
  ProfContraintesModifier(*this, ProfContrainte::JoursEcourtesApresMidi, ANumeroProfesseur, AJoursEcourtesApresMidi);
}

void TServiceProfesseur::ModifierHeuresEcourteesApresMidi(uint32_t ANumeroProfesseur,
                                                          uint32_t AHeuresEcourteesApresMidi) {
  ProfContraintesModifier(*this, ProfContrainte::HeuresEcourteesApresMidi, ANumeroProfesseur,
                          AHeuresEcourteesApresMidi);
}

IPtr<IResultat> TServiceProfesseur::ModifierHeuresEcourteesApresMidiTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                            uint32_t AHeuresEcourteesApresMidi,
                                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierHeuresEcourteesApresMidi(ANumero, AHeuresEcourteesApresMidi); });
}

// ---- Canteen days

void TServiceProfesseur::ModifierJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                           TypeJoursSemaine AJoursConcernesDemiPension) {
  ProfContraintesChanger(*this, ANumeroProfesseur, false, [&](TypeContraintesProfesseur& AContraintes) {
    AContraintes.JoursConcernesDemiPension = AJoursConcernesDemiPension;
  });
}

IPtr<IResultat> TServiceProfesseur::ModifierJoursConcernesDemiPensionTableau(
    TOpenArray<uint32_t> ATableauProfesseurs, TypeJoursSemaine AJoursConcernesDemiPension,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { ModifierJoursConcernesDemiPension(ANumero, AJoursConcernesDemiPension); });
}

void TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPension(uint32_t ANumeroProfesseur,
                                                                            TypeJoursSemaine AJours, bool AAjout) {
  ProfContraintesChanger(*this, ANumeroProfesseur, false, [&](TypeContraintesProfesseur& AContraintes) {
    TypeJoursSemaine& jours = AContraintes.JoursConcernesDemiPension;
    jours = AAjout ? jours + AJours : jours - AJours;
  });
}

IPtr<IResultat> TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    TOpenArray<uint32_t> ATableauProfesseurs, TypeJoursSemaine AJours, bool AAjout,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauProfesseurs, AOption,
      [&](uint32_t ANumero) { AjouterOuRetirerJoursDansJoursConcernesDemiPension(ANumero, AJours, AAjout); });
}

// ---- A fresh constraints row; every constraint back to the defaults

void TServiceProfesseur::AffecterContraintesInitiales(uint32_t ANumeroProfesseur) {
  // The table itself would let the default teacher's row be rewritten: the
  // service keeps him as he is.
  VerifierArticleModifiable(&Xi(), ANumeroProfesseur);
  DansTransaction([&] {
    TypeProfesseur professeur;
    Xi().LireArticle(ANumeroProfesseur, professeur);
    // The row he had stays in its table: only the reference moves.
    professeur.NumeroContraintes =
        CreationInitialisee(*BaseTrv().XiContraintesProfesseur(), [](TypeContraintesProfesseur&) {});
    Xi().VerifierReferences(&professeur);
    Ecriture(Xi(), ANumeroProfesseur, professeur);
  });
}

IPtr<IResultat> TServiceProfesseur::ReInitialiserContraintesTableau(TOpenArray<uint32_t> ATableauProfesseurs,
                                                                    TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> restants(ATableauProfesseurs.begin(), ATableauProfesseurs.end());
  std::sort(restants.begin(), restants.end());
  restants.erase(std::unique(restants.begin(), restants.end()), restants.end());
  TypeContraintesProfesseur d;
  BaseTrv().XiContraintesProfesseur()->InitialiserArticle(d);
  // Every step reports each teacher, so that the failures can be taken out
  // of the later steps.
  const TypeOptionOperationTableau o = OOT_ContinuerSiErreurRetourSucces;
  using TEtape = std::function<IPtr<IResultat>(TOpenArray<uint32_t>)>;
  const TEtape etapes[] = {
      [&](TOpenArray<uint32_t> P) {
        return ModifierHeuresEcourteesApresMidiTableau(P, d.NombreHeuresEcourteesAuPlusTard, o);
      },
      [&](TOpenArray<uint32_t> P) {
        return ModifierJoursEcourtesApresMidiTableau(P, d.JoursEcourtesAuPlusTardGarantis, o);
      },
      [&](TOpenArray<uint32_t> P) {
        return ModifierHeuresEcourteesMatinTableau(P, d.NombreHeuresEcourteesAuPlusTot, o);
      },
      [&](TOpenArray<uint32_t> P) { return ModifierJoursEcourtesMatinTableau(P, d.JoursEcourtesAuPlusTotGarantis, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierJoursLibresGarantisTableau(P, d.JoursLibresGarantis, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierDemiJoursLibresGarantisTableau(P, d.DemiJoursLibresGarantis, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierMaxApresMidisTravaillesTableau(P, d.MaxApresMidisTravailles, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierMaxMatinsTravaillesTableau(P, d.MaxMatinsTravailles, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierMaxHeuresApresMidiTableau(P, d.MaxHeuresApresMidi, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierMaxHeuresMatinTableau(P, d.MaxHeuresMatin, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierMaxHeuresParJourTableau(P, d.MaxHeuresParJour, o); },
      [&](TOpenArray<uint32_t> P) { return ModifierTravailEnDemiJourneeTableau(P, d.TravailEnDemiJournee, o); },
      [&](TOpenArray<uint32_t> P) {
        return ModifierJoursConcernesDemiPensionTableau(P, d.JoursConcernesDemiPension, o);
      },
  };
  IPtr<IResultat> partiel;
  ResultatBase::CreerResultatModificationTableauPartielle(false, partiel);
  const IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(partiel);
  edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(&Xi())));
  // Whatever the steps do not turn into results undoes them all and reaches
  // the caller: a half-reset teacher must not pass for an answered call.
  DansTransaction([&] {
    for (const TEtape& etape : etapes) {
      const IPtr<IResultat> resultat = etape(restants);
      // A teacher that failed a step is left alone by the later ones. He is
      // also in error in the answer itself, whose error test would otherwise
      // pass a failed reset for a success.
      TDynArray<uint32_t> echecs;
      ResultatOperationTableau::NumerosEnErreurDe(resultat.get(), echecs);
      for (const uint32_t echec : echecs) {
        std::erase(restants, echec);
        edition->AjouterNumeroEnErreur(echec);
      }
      edition->AjouterResultat(resultat);
    }
  });
  IPtr<IResultat> final;
  edition->GetResultatSiNecessaire(final, static_cast<uint8_t>(AOption));
  return final;
}
