#include "verification/import/ImportateursEleveProfesseurService.h"

#include <algorithm>
#include <utility>

#include "base/BaseXiTrv.h"
#include "datacore/IndexXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "domain/VlmEleve.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmService.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Chaines.h"
#include "platform/Format.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationClasseSimulation.h"
#include "services/interfaces/ServiceTrv_RelationEleveService.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_Simulation.h"
#include "tables/settings/ParametresTrv_Propriete.h"
#include "tables/settings/ParametresTrv_ArticlesSupprimes.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/types/Type_Note.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationClasseSimulation.h"
#include "tables/marks/TableTrv_RelationEleveService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_Simulation.h"
#include "verification/import/ComparateurTableXi.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/ImportateursReference.h"
#include "verification/import/OutilsImport.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/VlmResultatImportTessarin.h"

MK_DEFINIR_CLASSE(TImportTessarinEleve, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinProfesseur, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinService, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinSimulation, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinRelationClasseSimulation, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinCoefficientGeneral, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinJeuCoefficient, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinRelationPeriodeNotationClasse, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinRelationPeriodeNotationService, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinRelationEleveService, TImportTessarinTable, nullptr)

namespace ImportateursEleveProfesseurService {

// The coefficient a sub-service created by the import receives: 1.00.
constexpr uint16_t cCoefficientSousServiceImporte = 256;

using OutilsImport::ArticleInchange;
using OutilsImport::IdentReferenceConservee;
using OutilsImport::LireVivantOuConserve;
using OutilsImport::EstErreur;
using OutilsImport::Executer;
using OutilsImport::ResultatDe;
using OutilsImport::Traduit;
using OutilsImport::TypeExceptions;

IPtr<IResultat> Erreur(const Chaine& AMessage) { return IPtr<IResultat>(new TErreur(AMessage)); }

TBaseXiTrv& BaseTrv(TBaseXi* ABase) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABase);
  if (base == nullptr) throw Exception(u"Base sans tables scolaires");
  return *base;
}

template <class T>
const T& Record(const void* ARecord) {
  return *static_cast<const T*>(ARecord);
}

// The grade book's owner: its numbers in the grade book and in the school
// base (0 when the school base has no such teacher). False when the lookup
// failed; AResultat is then its error.
bool Proprietaire(TNetBase* ANetBaseCarnet, uint32_t& ACarnet, uint32_t& AEcole, IPtr<IResultat>& AResultat) {
  ACarnet = 0;
  AEcole = 0;
  try {
    IPtr<IResultat> resultat = TProfesseur::GetNumeroProfesseurProprietaire(ANetBaseCarnet, ACarnet, AEcole);
    if (EstErreur(resultat)) {
      AResultat = resultat;
      return false;
    }
    return true;
  } catch (const EResultat& exception) {
    AResultat = ResultatDe(exception);
    return false;
  }
}

// The owner as the grade book names him: the ident of its property
// parameters, in the grade book's teachers; 0 when none holds it.
uint32_t ProprietaireDansCarnet(TBaseXiTrv& ACarnet) {
  const uint32_t ident = ACarnet.ParametresPropriete()->GetIdentProfesseurProprietaire();
  return ident != 0 ? ACarnet.XiProfesseur()->GetNumeroDIdent(ident) : 0;
}

// The teacher teaches the service of the school base (his own, his parent
// service's for a sub-service, a co-teacher); never teacher 0.
bool Enseigne(TNetBase* ANetBase, uint32_t ANumeroProfesseur, uint32_t ANumeroService) {
  return ANumeroProfesseur != 0 && ANumeroService != 0 &&
         TService::EstProfesseurDuServiceDansBase(ANetBase, ANumeroProfesseur, ANumeroService);
}

// The marks of the period are closed for the service.
bool NotesCloturees(TBaseXiTrv& AEcole, uint32_t ANumeroPeriode, uint32_t ANumeroService) {
  return AEcole.RequetesServiceNotation()->PeriodeDuService(ANumeroPeriode, ANumeroService);
}

uint32_t NumeroDeSimulationEcole(TBaseXiTrv& AEcole, uint32_t ANumeroSimulation) {
  TypeSimulation simulation;
  return ANumeroSimulation != 0 && AEcole.XiSimulation()->TryLireArticle(ANumeroSimulation, simulation)
             ? simulation.NumeroProfesseur
             : 0;
}

// The school service that a grade-book service stands for, through the
// import's comparator of services; 0 when none.
uint32_t ServiceCorrespondant(TComparateurBasesImportTessarin* AComparateurs, uint32_t ANumeroServiceCarnet) {
  if (AComparateurs == nullptr || ANumeroServiceCarnet == 0) return 0;
  TComparateurTableXiImportTessarin* comparateur = AComparateurs->GetComparateurImport(Chaine(u"TXiService"));
  if (comparateur == nullptr) return 0;
  uint32_t numero = 0;
  IPtr<IErreur> erreur;
  comparateur->RechercheDepuisNumero(ANumeroServiceCarnet, numero, erreur);
  return erreur ? 0 : numero;
}

// The school service that a service the teacher deleted stood for, from
// its kept record in the grade book's deleted-article lists; 0 when none.
uint32_t ServiceCorrespondantConserve(TComparateurBasesImportTessarin* AComparateurs, TNetXi* ANetXiCarnet,
                                      const TypeService& AGarde) {
  if (AComparateurs == nullptr) return 0;
  TComparateurTableXiImportTessarin* comparateur = AComparateurs->GetComparateurImport(Chaine(u"TXiService"));
  if (comparateur == nullptr) return 0;
  TParametresTessarin* parametres = BaseTrv(ANetXiCarnet->GetBaseXi()).ParametresTessarin();
  uint32_t numero = 0;
  IPtr<IErreur> erreur;
  comparateur->RechercheDepuisArticleConserve(
      &AGarde, AGarde.Ident, parametres != nullptr ? parametres->GetArticlesSupprimes() : nullptr, numero, erreur);
  return erreur ? 0 : numero;
}

// The school's grade-book credential of the teacher already holds that
// password and that masking (False when he has none).
bool MemeMotDePasseTessarin(TBaseXiTrv& AEcole, uint32_t ANumeroProfesseur, const TypeAuthentifiant& ACarnet) {
  try {
    TypeAuthentifiant ecole;
    AEcole.RequetesAuthentifiantProfesseur()->AuthentifiantTessarin(ANumeroProfesseur, ecole);
    return ecole.MotDePasse.EnHexa() == ACarnet.MotDePasse.EnHexa() && ecole.MasquerMDP == ACarnet.MasquerMDP;
  } catch (const Exception&) {
    return false;
  }
}

// An error whose message is ATitre, with the failure's own under it.
IPtr<IResultat> ErreurSous(const Chaine& ATitre, const Exception& AException) {
  IPtr<IResultat> erreur = Erreur(ATitre);
  IPtr<IResultat> detail;
  if (const auto* resultat = dynamic_cast<const EResultat*>(&AException))
    detail = const_cast<EResultat*>(resultat)->GetResultat();
  erreur->AjouterResultat(detail ? detail : Erreur(AException.Message()));
  return erreur;
}

void AjouterErreur(IPtr<IResultat>& AResultat, const IPtr<IResultat>& AErreur) {
  if (!AResultat)
    AResultat = AErreur;
  else
    AResultat->AjouterResultat(AErreur);
}

}  // namespace ImportateursEleveProfesseurService

// ---- Pupils

void TImportTessarinEleve::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const TypeEleve eleve = Record<TypeEleve>(AArticleSource);
  Executer(TypeExceptions::Converties, AResultat, [&] {
    auto& eleves = static_cast<TXiEleve&>(*TableDest());
    uint32_t numero = RechercherDansIndexImport(eleves, {u"Nom", u"Prenom", u"InfoNaissance.Date"}, &eleve);
    if (numero == 0 && !eleve.NumeroNational.empty())
      numero = RechercherDansIndexImport(eleves, {u"NumeroNational"}, &eleve);
    if (numero == 0 && eleve.IdentSconet != 0) {
      const uint32_t candidat = eleves.FIndexIdentSconetEtablissementBase->NumeroPremierEgal(&eleve, 1);
      TypeEleve trouve;
      if (candidat != 0 && eleves.TryLireArticle(candidat, trouve) && trouve.IdentSconet == eleve.IdentSconet)
        numero = candidat;
    }
    if (numero == 0) numero = eleves.GetNumeroDIdent(eleve.Ident);
    if (numero == 0) return;
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
    // What the school already holds is not written again: an unchanged
    // pupil is neither rewritten nor counted as modified.
    TypeEleve ecole;
    eleves.LireArticle(numero, ecole);
    if (ecole.Appel != eleve.Appel && VlmEleve::AppelModifiable(numero)) {
      IPtr<IServiceEleve> service;
      ServiceTrv_Eleve::ServiceEleve(ServicesDest(), service);
      service->ModifierAppel(numero, eleve.Appel);
    }
    const uint32_t proprietaire = Traduit(ATranslateur, u"TXiProfesseur",
                                          ProprietaireDansCarnet(BaseTrv(ANetXiSource->GetBaseXi())));
    // The attestations' own failures are swallowed there; one the school
    // holds already is left out.
    TypeEleve attestations = eleve;
    if (attestations.ASSR1 == ecole.ASSR1) attestations.ASSR1 = ATT_NonRempli;
    if (attestations.ASSR2 == ecole.ASSR2) attestations.ASSR2 = ATT_NonRempli;
    if (proprietaire != 0 && (attestations.ASSR1 != ATT_NonRempli || attestations.ASSR2 != ATT_NonRempli) &&
        VlmEleve::AutoriseSaisieAppGenerale(proprietaire, false, false))
      VlmEleve::ImporterAttestationsASSR(numero, attestations);
  });
}

// ---- Teachers

void TImportTessarinProfesseur::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                     IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                     const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const TypeProfesseur professeur = Record<TypeProfesseur>(AArticleSource);
  uint32_t numero = 0;
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    auto& professeurs = static_cast<TXiProfesseur&>(*TableDest());
    const uint32_t identProprietaire = carnet.ParametresPropriete()->GetIdentProfesseurProprietaire();
    const bool estProprietaire = identProprietaire != 0 && professeur.Ident == identProprietaire;
    numero = RechercherDansIndexImport(professeurs, {u"Nom", u"Prenom"}, &professeur);
    if (numero == 0) numero = professeurs.GetNumeroDIdent(professeur.Ident);
    if (!estProprietaire) return;
    IPtr<IServiceProfesseur> service;
    ServiceTrv_Professeur::ServiceProfesseur(ServicesDest(), service);
    // The three calls' failures are swallowed: the teacher stays as the
    // school base holds him.
    if (numero != 0) {
      // Written only when it changes something: an owner whose generation
      // and grade-book password the school holds already is neither
      // rewritten nor counted, and his password keeps its change date.
      try {
        TypeProfesseur ecole;
        professeurs.LireArticle(numero, ecole);
        if (professeur.NumeroGeneration > ecole.NumeroGeneration) {
          ecole.NumeroGeneration = professeur.NumeroGeneration;
          service->ModifierSurModele(numero, ecole, false);
        }
      } catch (const Exception&) {
      }
      try {
        TypeAuthentifiant authentifiant;
        carnet.RequetesAuthentifiantProfesseur()->AuthentifiantTessarin(ANumeroArticleSource, authentifiant);
        if (!MemeMotDePasseTessarin(BaseTrv(FNetXiDest->GetBaseXi()), numero, authentifiant))
          service->ModifierMotDePasseTessarin(numero, authentifiant.MotDePasse.EnHexa(), authentifiant.MasquerMDP);
      } catch (const Exception&) {
      }
    } else {
      try {
        service->Creer(professeur.Nom, professeur.Prenom, numero);
      } catch (const Exception&) {
        numero = 0;
      }
    }
  });
  if (numero != 0 && !EstErreur(AResultat))
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

// ---- Teaching services

void TImportTessarinService::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                  IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                  const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  uint32_t proprietaireCarnet = 0;
  uint32_t proprietaireEcole = 0;
  if (!Proprietaire(ANetXiSource->GetNetBase(), proprietaireCarnet, proprietaireEcole, AResultat)) return;
  const TypeService source = Record<TypeService>(AArticleSource);
  uint32_t numero = 0;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    auto& services = static_cast<TXiService&>(*TableDest());
    TypeService service = source;
    service.NumeroMatiere =
        source.GenreService == GS_Matiere      ? Traduit(ATranslateur, u"TXiMatiere", source.NumeroMatiere)
        : source.GenreService == GS_SousMatiere ? Traduit(ATranslateur, u"TXiSousMatiere", source.NumeroMatiere)
                                                : 0;
    service.NumeroClasse = Traduit(ATranslateur, u"TXiClasse", source.NumeroClasse);
    service.NumeroGroupe = Traduit(ATranslateur, u"TXiGroupe", source.NumeroGroupe);
    service.NumeroProfesseur = Traduit(ATranslateur, u"TXiProfesseur", source.NumeroProfesseur);
    service.NumeroSurMatiere = Traduit(ATranslateur, u"TXiSurMatiere", source.NumeroSurMatiere);
    numero = services.NumeroService(service.GenreService, service.NumeroMatiere, service.NumeroClasse,
                                    service.NumeroGroupe, service.NumeroProfesseur);
    IPtr<IServiceService> interfaceService;
    ServiceTrv_Service::ServiceService(ServicesDest(), interfaceService);
    if (numero != 0) {
      // A sub-service the owner teaches takes the grade book's settings and
      // keeps its place in the school's tree.
      if (service.GenreService == GS_SousMatiere && Enseigne(FNetBase, proprietaireEcole, numero)) {
        TypeService ecole;
        services.LireArticle(numero, ecole);
        service.Ident = ecole.Ident;
        service.IdentServicePere = ecole.IdentServicePere;
        service.IdentServiceRattachement = ecole.IdentServiceRattachement;
        if (!ArticleInchange(services, numero, &service)) interfaceService->Modifier(numero, service);
      }
      return;
    }
    TNetBase* netBaseCarnet = ANetXiSource->GetNetBase();
    const bool autorise =
        proprietaireCarnet != 0 &&
        (TService::EstProfesseurDuServiceDansBase(netBaseCarnet, proprietaireCarnet, ANumeroArticleSource) ||
         TService::EstEnseigneParDansSousServiceDansBase(netBaseCarnet, proprietaireCarnet, ANumeroArticleSource));
    if (!autorise || (source.NumeroClasse != 0 && source.NumeroGroupe != 0)) return;
    auto& servicesCarnet = static_cast<TXiService&>(*ANetXiSource->GetXi());
    if (source.GenreService == GS_Matiere) {
      TypeService creation = service;
      creation.IdentServicePere = 0;
      creation.IdentServiceRattachement = 0;
      creation.NumeroSurMatiere = 0;
      interfaceService->Creer(creation, {}, numero);
      if (source.IdentServiceRattachement != 0 && source.IdentServicePere != 0) {
        const uint32_t rattachement =
            ServiceCorrespondant(FComparateurs, servicesCarnet.GetNumeroDIdent(source.IdentServiceRattachement));
        if (rattachement != 0) interfaceService->AffecterRattachement(numero, rattachement);
      }
    } else if (source.GenreService == GS_SousMatiere) {
      const uint32_t pere =
          Traduit(ATranslateur, u"TXiService", servicesCarnet.GetNumeroDIdent(source.IdentServicePere));
      interfaceService->CreerSousService(pere, service.NumeroMatiere, cCoefficientSousServiceImporte, true, true,
                                         service.NumeroProfesseur, numero);
    }
  });
  if (numero != 0 && !EstErreur(AResultat))
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinService::SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                                            IPtr<IResultat>& AResultat) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const TypeService& garde = Record<TypeService>(AArticleSource);
  Executer(TypeExceptions::Converties, AResultat, [&] {
    auto& servicesCarnet = static_cast<TXiService&>(*ANetXiSource->GetXi());
    const uint32_t carnet = servicesCarnet.NumeroService(garde.GenreService, garde.NumeroMatiere, garde.NumeroClasse,
                                                         garde.NumeroGroupe, garde.NumeroProfesseur);
    uint32_t numero = ServiceCorrespondant(FComparateurs, carnet);
    // A service the teacher deleted is gone from his grade book's live
    // services: the school's is the one that matches the kept record itself.
    if (numero == 0) numero = ServiceCorrespondantConserve(FComparateurs, ANetXiSource, garde);
    if (numero == 0) {
      AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(
          Format(LoadResString(rsImportServiceASupprimerNonTrouve),
                 {ClassName(), garde.GenreService == GS_Matiere ? 1 : 0, garde.NumeroMatiere, garde.NumeroClasse,
                  garde.NumeroGroupe, garde.NumeroProfesseur})));
      return;
    }
    IPtr<IServiceService> service;
    ServiceTrv_Service::ServiceService(ServicesDest(), service);
    service->Supprimer(numero);
  });
}

// ---- Simulations

void TImportTessarinSimulation::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                     IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                     const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  uint32_t proprietaireCarnet = 0;
  uint32_t proprietaireEcole = 0;
  if (!Proprietaire(ANetXiSource->GetNetBase(), proprietaireCarnet, proprietaireEcole, AResultat)) return;
  TypeSimulation simulation = Record<TypeSimulation>(AArticleSource);
  simulation.NumeroProfesseur = Traduit(ATranslateur, u"TXiProfesseur", simulation.NumeroProfesseur);
  auto& simulations = static_cast<TXiSimulation&>(*TableDest());
  uint32_t numero = simulations.FIndexProfesseurLibelle->NumeroPremierEgal(&simulation, 2);
  bool cree = false;
  if (numero == 0 && proprietaireEcole != 0 && simulation.NumeroProfesseur == proprietaireEcole)
    Executer(TypeExceptions::Remontees, AResultat, [&] {
      IPtr<IServiceSimulation> service;
      ServiceTrv_Simulation::ServiceSimulation(ServicesDest(), service);
      service->Creer(simulation.NumeroProfesseur, simulation.Libelle, numero);
      cree = true;
    });
  if (numero != 0 && (!cree || !EstErreur(AResultat)))
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinSimulation::SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                                               IPtr<IResultat>& AResultat) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const TypeSimulation& garde = Record<TypeSimulation>(AArticleSource);
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TypeProfesseur professeurCarnet;
    const uint32_t professeur =
        garde.NumeroProfesseur != 0 && carnet.XiProfesseur()->TryLireArticle(garde.NumeroProfesseur, professeurCarnet)
            ? TProfesseur::GetNumero(professeurCarnet.Nom, professeurCarnet.Prenom)
            : 0;
    uint32_t proprietaireCarnet = 0;
    uint32_t proprietaireEcole = 0;
    IPtr<IResultat> echecProprietaire;
    uint32_t numero = 0;
    if (Proprietaire(ANetXiSource->GetNetBase(), proprietaireCarnet, proprietaireEcole, echecProprietaire) &&
        professeur != 0 && professeur == proprietaireEcole) {
      TypeSimulation cle = garde;
      cle.NumeroProfesseur = professeur;
      numero = static_cast<TXiSimulation&>(*TableDest()).FIndexProfesseurLibelle->NumeroPremierEgal(&cle, 2);
    }
    if (numero == 0) {
      AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(
          Format(LoadResString(rsImportSimulationASupprimerNonTrouvee),
                 {NomClasseTableDest(), garde.Libelle, garde.NumeroProfesseur})));
      return;
    }
    IPtr<IServiceSimulation> service;
    ServiceTrv_Simulation::ServiceSimulation(ServicesDest(), service);
    service->Supprimer(numero);
  });
}

// ---- Links of classes and simulations

void TImportTessarinRelationClasseSimulation::ImportDepuisTessarin(TNetXi*, uint32_t ANumeroArticleSource,
                                                                   IPtr<IResultat>& AResultat,
                                                                   TTranslateurCle& ATranslateur,
                                                                   const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeRelationClasseSimulation relation = Record<TypeRelationClasseSimulation>(AArticleSource);
  relation.NumeroClasse = Traduit(ATranslateur, u"TXiClasse", relation.NumeroClasse);
  relation.NumeroSimulation = Traduit(ATranslateur, u"TXiSimulation", relation.NumeroSimulation);
  auto& relations = static_cast<TXiRelationClasseSimulation&>(*TableDest());
  uint32_t numero = relations.FIndexClasseSimulation->NumeroPremierEgal(&relation, 2);
  if (numero == 0 &&
      NumeroDeSimulationEcole(BaseTrv(FNetXiDest->GetBaseXi()), relation.NumeroSimulation) != 0)
    Executer(TypeExceptions::Remontees, AResultat, [&] {
      IPtr<IServiceRelationClasseSimulation> service;
      ServiceTrv_RelationClasseSimulation::ServiceRelationClasseSimulation(ServicesDest(), service);
      service->Creer(relation.NumeroClasse, relation.NumeroSimulation, numero);
    });
  // Recorded whatever happened: 0 tells the later tables that the link has
  // no counterpart.
  ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

// ---- General coefficients and their sets

void TImportTessarinCoefficientGeneral::ImportDepuisTessarin(TNetXi*, uint32_t ANumeroArticleSource,
                                                             IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                             const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeCoefficientGeneral coefficient = Record<TypeCoefficientGeneral>(AArticleSource);
  coefficient.NumeroMatiere = Traduit(ATranslateur, u"TXiMatiere", coefficient.NumeroMatiere);
  coefficient.NumeroSimulation = Traduit(ATranslateur, u"TXiSimulation", coefficient.NumeroSimulation);
  coefficient.NumeroJeuCoefficient = Traduit(ATranslateur, u"TXiJeuCoefficient", coefficient.NumeroJeuCoefficient);
  coefficient.NumeroClasse = Traduit(ATranslateur, u"TXiClasse", coefficient.NumeroClasse);
  coefficient.NumeroPeriodeNotation =
      Traduit(ATranslateur, u"TXiPeriodeNotation", coefficient.NumeroPeriodeNotation);
  if (NumeroDeSimulationEcole(BaseTrv(FNetXiDest->GetBaseXi()), coefficient.NumeroSimulation) == 0) return;
  auto& coefficients = static_cast<TXiCoefficientGeneral&>(*TableDest());
  uint32_t numero = coefficients.FIndexCle->NumeroPremierEgal(&coefficient, 5);
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    IPtr<IServiceCoefficientGeneral> service;
    ServiceTrv_CoefficientGeneral::ServiceCoefficientGeneral(ServicesDest(), service);
    if (numero != 0) {
      TypeCoefficientGeneral ecole;
      coefficients.LireArticle(numero, ecole);
      if (ecole.Coefficient != coefficient.Coefficient)
        service->ModifierValeurCoefficient(numero, coefficient.Coefficient);
    } else
      service->Creer(coefficient.NumeroMatiere, coefficient.NumeroSimulation, coefficient.NumeroJeuCoefficient,
                     coefficient.NumeroClasse, coefficient.Coefficient, coefficient.NumeroPeriodeNotation, numero);
  });
  if (numero != 0) ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinJeuCoefficient::ImportDepuisTessarin(TNetXi*, uint32_t ANumeroArticleSource,
                                                         IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                         const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  TypeJeuCoefficient jeu = Record<TypeJeuCoefficient>(AArticleSource);
  jeu.NumeroClasse = Traduit(ATranslateur, u"TXiClasse", jeu.NumeroClasse);
  jeu.NumeroPeriodeNotation = Traduit(ATranslateur, u"TXiPeriodeNotation", jeu.NumeroPeriodeNotation);
  auto& jeux = static_cast<TXiJeuCoefficient&>(*TableDest());
  uint32_t numero = jeux.FIndexClassePeriodeLibelle->NumeroPremierEgal(&jeu, 3);
  if (numero == 0)
    Executer(TypeExceptions::Converties, AResultat, [&] {
      IPtr<IServiceJeuCoefficient> service;
      ServiceTrv_JeuCoefficient::ServiceJeuCoefficient(ServicesDest(), service);
      service->Creer(jeu.NumeroClasse, jeu.Libelle, jeu.NumeroPeriodeNotation, numero);
    });
  if (numero != 0) ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

// ---- Periods of a class and of a service

void TImportTessarinRelationPeriodeNotationClasse::ImportDepuisTessarin(TNetXi* ANetXiSource,
                                                                        uint32_t ANumeroArticleSource,
                                                                        IPtr<IResultat>& AResultat,
                                                                        TTranslateurCle& ATranslateur,
                                                                        const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  uint32_t proprietaireCarnet = 0;
  uint32_t proprietaireEcole = 0;
  if (!Proprietaire(ANetXiSource->GetNetBase(), proprietaireCarnet, proprietaireEcole, AResultat)) return;
  TypeRelationPeriodeNotationClasse relation = Record<TypeRelationPeriodeNotationClasse>(AArticleSource);
  relation.NumeroClasse = Traduit(ATranslateur, u"TXiClasse", relation.NumeroClasse);
  relation.NumeroPeriodeNotation = Traduit(ATranslateur, u"TXiPeriodeNotation", relation.NumeroPeriodeNotation);
  auto& relations = static_cast<TXiRelationPeriodeNotationClasse&>(*TableDest());
  const uint32_t numero = relations.FIndexClassePeriode->NumeroPremierEgal(&relation, 2);
  if (numero == 0) return;
  TypeRelationPeriodeNotationClasse ecole;
  relations.LireArticle(numero, ecole);
  TBaseXiTrv& base = BaseTrv(FNetXiDest->GetBaseXi());
  if ((relation.NumeroPeriodeNotation != 0 && ecole.NoteCloturee) || proprietaireEcole == 0 ||
      !base.XiClasse()->EstProfesseurPrincipal(relation.NumeroClasse, proprietaireEcole, 0))
    return;
  IPtr<IServiceRelationPeriodeNotationClasse> service;
  ServiceTrv_RelationPeriodeNotationClasse::ServiceRelationPeriodeNotationClasse(ServicesDest(), service);
  // A value the link holds already is not written again.
  try {
    if (ecole.Arrondi != relation.Arrondi) service->ModifierArrondi(numero, relation.Arrondi);
  } catch (const Exception& exception) {
    AjouterErreur(AResultat, ErreurSous(LoadResString(rsImportEchecModificationArrondi), exception));
  }
  try {
    if (ecole.Coefficient != relation.Coefficient) service->ModifierCoefficient(numero, relation.Coefficient);
  } catch (const Exception& exception) {
    AjouterErreur(AResultat, ErreurSous(LoadResString(rsImportEchecModificationCoefficient), exception));
  }
  if (!EstErreur(AResultat)) ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinRelationPeriodeNotationService::ImportDepuisTessarin(TNetXi* ANetXiSource,
                                                                         uint32_t ANumeroArticleSource,
                                                                         IPtr<IResultat>& AResultat,
                                                                         TTranslateurCle& ATranslateur,
                                                                         const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  uint32_t proprietaireCarnet = 0;
  uint32_t proprietaireEcole = 0;
  if (!Proprietaire(ANetXiSource->GetNetBase(), proprietaireCarnet, proprietaireEcole, AResultat)) return;
  TypeRelationPeriodeNotationService relation = Record<TypeRelationPeriodeNotationService>(AArticleSource);
  relation.NumeroPeriodeNotation = Traduit(ATranslateur, u"TXiPeriodeNotation", relation.NumeroPeriodeNotation);
  relation.NumeroService = Traduit(ATranslateur, u"TXiService", relation.NumeroService);
  TBaseXiTrv& base = BaseTrv(FNetXiDest->GetBaseXi());
  const bool autorise = relation.NumeroService != 0 && Enseigne(FNetBase, proprietaireEcole, relation.NumeroService) &&
                        (relation.NumeroPeriodeNotation == 0 ||
                         !NotesCloturees(base, relation.NumeroPeriodeNotation, relation.NumeroService));
  auto& relations = static_cast<TXiRelationPeriodeNotationService&>(*TableDest());
  uint32_t numero = relations.FIndexPeriodeService->NumeroPremierEgal(&relation, 2);
  const bool trouve = numero != 0;
  if (autorise)
    Executer(TypeExceptions::Remontees, AResultat, [&] {
      IPtr<IServiceRelationPeriodeNotationService> service;
      ServiceTrv_RelationPeriodeNotationService::ServiceRelationPeriodeNotationService(ServicesDest(), service);
      if (trouve) {
        // The school's link keeps its identity: the grade book's record is
        // written over it under the school's ident, so that a link the
        // grade book made again (another ident, the same period and
        // service) is neither taken for a change nor refused as one of
        // its ident.
        relation.Ident = relations.GetIdentDeNumero(numero);
        if (!ArticleInchange(relations, numero, &relation)) service->Modifier(numero, relation);
      } else
        service->CreerSurModele(relation, numero);
    });
  if (numero != 0 && (autorise || trouve))
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

// ---- Pupils' bonuses

void TImportTessarinRelationEleveService::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                               IPtr<IResultat>& AResultat,
                                                               TTranslateurCle& ATranslateur,
                                                               const void* AArticleSource) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  uint32_t proprietaireCarnet = 0;
  uint32_t proprietaireEcole = 0;
  if (!Proprietaire(ANetXiSource->GetNetBase(), proprietaireCarnet, proprietaireEcole, AResultat)) return;
  TBaseXiTrv& base = BaseTrv(FNetXiDest->GetBaseXi());
  TypeRelationEleveService relation = Record<TypeRelationEleveService>(AArticleSource);
  const TypeNote bareme = base.RequetesCalculMoyenne()->BaremeParDefaut();
  if (Type_Note::SigneNote(relation.Bonus) >= 0 && Type_Note::EstNoteNumerique(relation.Bonus) && relation.Bonus > bareme)
    relation.Bonus = bareme;
  relation.NumeroEleve = Traduit(ATranslateur, u"TXiEleve", relation.NumeroEleve);
  relation.NumeroRelationPeriodeNotationService =
      Traduit(ATranslateur, u"TXiRelationPeriodeNotationService", relation.NumeroRelationPeriodeNotationService);
  bool autorise = true;
  TypeRelationPeriodeNotationService lien;
  const bool avecLien = relation.NumeroRelationPeriodeNotationService != 0 &&
                        base.XiRelationPeriodeNotationService()->TryLireArticle(
                            relation.NumeroRelationPeriodeNotationService, lien);
  if (relation.NumeroRelationPeriodeNotationService != 0)
    autorise = avecLien && Enseigne(FNetBase, proprietaireEcole, lien.NumeroService) &&
               !NotesCloturees(base, lien.NumeroPeriodeNotation, lien.NumeroService);
  auto& relations = static_cast<TXiRelationEleveService&>(*TableDest());
  uint32_t numero = relations.FIndexEleveRelation->NumeroPremierEgal(&relation, 2);
  // A bonus whose link has no counterpart has nothing to be attached to in
  // the school base: creating it could only fail, and that failure would
  // undo the whole import.
  if (autorise && (numero != 0 || (avecLien && base.XiEleve()->ArticleExiste(relation.NumeroEleve))))
    Executer(TypeExceptions::Remontees, AResultat, [&] {
      IPtr<IServiceRelationEleveService> service;
      ServiceTrv_RelationEleveService::ServiceRelationEleveService(ServicesDest(), service);
      if (numero != 0) {
        TypeRelationEleveService ecole;
        relations.LireArticle(numero, ecole);
        if (ecole.Bonus != relation.Bonus) service->ModifierBonus(numero, relation.Bonus);
      } else
        service->Creer(relation.NumeroEleve, relation.NumeroRelationPeriodeNotationService, relation.Bonus, numero);
    });
  if (autorise && numero != 0)
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
}

void TImportTessarinRelationEleveService::SupprimerArticleImportTessarin(TNetXi* ANetXiSource,
                                                                         const void* AArticleSource,
                                                                         IPtr<IResultat>& AResultat) {
  using namespace ImportateursEleveProfesseurService;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  const TypeRelationEleveService& garde = Record<TypeRelationEleveService>(AArticleSource);
  Executer(TypeExceptions::Converties, AResultat, [&] {
    TBaseXiTrv& carnet = BaseTrv(ANetXiSource->GetBaseXi());
    TBaseXiTrv& base = BaseTrv(FNetXiDest->GetBaseXi());
    TypeEleve eleveCarnet;
    const uint32_t eleve = garde.NumeroEleve != 0 && carnet.XiEleve()->TryLireArticle(garde.NumeroEleve, eleveCarnet)
                               ? TEleve::GetArticleNumero(eleveCarnet)
                               : 0;
    uint32_t periode = 0;
    uint32_t service = 0;
    // The kept bonus names its link by the lists' ident when the teacher
    // deleted the link with it: the link is then its own kept copy, and so
    // may its service be.
    TXiRelationPeriodeNotationService& liensCarnet = *carnet.XiRelationPeriodeNotationService();
    uint32_t identLien = IdentReferenceConservee(carnet, carnet.XiRelationEleveService(), garde.Ident,
                                                 u"NumeroRelationPeriodeNotationService");
    if (identLien == 0 && garde.NumeroRelationPeriodeNotationService != 0)
      identLien = liensCarnet.GetIdentDeNumero(garde.NumeroRelationPeriodeNotationService);
    TypeRelationPeriodeNotationService lienCarnet;
    bool lienConserve = false;
    if (LireVivantOuConserve(carnet, liensCarnet, identLien, &lienCarnet, lienConserve)) {
      const auto reference = [&](uint32_t ANumero, TXiClientServeur_* ACible, const char16_t* AChamp) {
        const uint32_t ident = lienConserve ? IdentReferenceConservee(carnet, &liensCarnet, identLien, AChamp) : 0;
        return ident != 0 ? ident : (ANumero != 0 ? ACible->GetIdentDeNumero(ANumero) : 0);
      };
      TypePeriodeNotation periodeCarnet;
      const uint32_t identPeriode =
          reference(lienCarnet.NumeroPeriodeNotation, carnet.XiPeriodeNotation(), u"NumeroPeriodeNotation");
      if (identPeriode != 0 &&
          carnet.XiPeriodeNotation()->TryLireArticle(carnet.XiPeriodeNotation()->GetNumeroDIdent(identPeriode),
                                                     periodeCarnet))
        periode = TPeriodeNotation::GetArticleNumero(periodeCarnet.Libelle);
      TypeService serviceCarnet;
      bool serviceConserve = false;
      if (LireVivantOuConserve(carnet, *carnet.XiService(),
                               reference(lienCarnet.NumeroService, carnet.XiService(), u"NumeroService"),
                               &serviceCarnet, serviceConserve))
        service = serviceConserve
                      ? ServiceCorrespondantConserve(FComparateurs, ANetXiSource, serviceCarnet)
                      : ServiceCorrespondant(FComparateurs, carnet.XiService()->GetNumeroDIdent(serviceCarnet.Ident));
    }
    const uint32_t lien =
        service != 0 ? base.XiRelationPeriodeNotationService()->NumeroRelation(periode, service) : 0;
    uint32_t proprietaireCarnet = 0;
    uint32_t proprietaireEcole = 0;
    if (!Proprietaire(ANetXiSource->GetNetBase(), proprietaireCarnet, proprietaireEcole, AResultat)) return;
    // A bonus of a service the owner does not teach, or of a period whose
    // marks are closed, stays.
    if (lien != 0 && (!Enseigne(FNetBase, proprietaireEcole, service) || NotesCloturees(base, periode, service)))
      return;
    TypeRelationEleveService cle = garde;
    cle.NumeroEleve = eleve;
    cle.NumeroRelationPeriodeNotationService = lien;
    const uint32_t numero =
        eleve != 0 && lien != 0
            ? static_cast<TXiRelationEleveService&>(*TableDest()).FIndexEleveRelation->NumeroPremierEgal(&cle, 2)
            : 0;
    if (numero == 0) {
      AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(
          Format(LoadResString(rsImportRelationEleveServiceASupprimerNonTrouvee),
                 {NomClasseTableDest(), garde.NumeroEleve, garde.NumeroRelationPeriodeNotationService})));
      return;
    }
    IPtr<IServiceRelationEleveService> interfaceService;
    ServiceTrv_RelationEleveService::ServiceRelationEleveService(ServicesDest(), interfaceService);
    interfaceService->Supprimer(numero);
  });
}

// ---- Factory

namespace ImportateursEleveProfesseurService {

using TCreationImportateur = TImportTessarinTable* (*)(TNetXi*, TComparateurBasesImportTessarin*);

template <class T>
TImportTessarinTable* Creer(TNetXi* ANetXi, TComparateurBasesImportTessarin* AComparateurs) {
  return new T(ANetXi, AComparateurs);
}

struct TImportateurDeTable {
  const char16_t* NomTable;
  TCreationImportateur Creer;
};

constexpr TImportateurDeTable cImportateurs[] = {
    {u"TXiEleve", &Creer<TImportTessarinEleve>},
    {u"TXiProfesseur", &Creer<TImportTessarinProfesseur>},
    {u"TXiService", &Creer<TImportTessarinService>},
    {u"TXiSimulation", &Creer<TImportTessarinSimulation>},
    {u"TXiRelationClasseSimulation", &Creer<TImportTessarinRelationClasseSimulation>},
    {u"TXiCoefficientGeneral", &Creer<TImportTessarinCoefficientGeneral>},
    {u"TXiJeuCoefficient", &Creer<TImportTessarinJeuCoefficient>},
    {u"TXiRelationPeriodeNotationClasse", &Creer<TImportTessarinRelationPeriodeNotationClasse>},
    {u"TXiRelationPeriodeNotationService", &Creer<TImportTessarinRelationPeriodeNotationService>},
    {u"TXiRelationEleveService", &Creer<TImportTessarinRelationEleveService>},
};

}  // namespace ImportateursEleveProfesseurService

TImportTessarinTable* CreerImportateurEleveProfesseurService(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                             TComparateurBasesImportTessarin* AComparateurBases) {
  using namespace ImportateursEleveProfesseurService;
  for (const TImportateurDeTable& importateur : cImportateurs)
    if (ANomClasseTable == importateur.NomTable) return importateur.Creer(ANetXi, AComparateurBases);
  return nullptr;
}

std::vector<Chaine> ClassesTablesImportEleveProfesseurService() {
  using namespace ImportateursEleveProfesseurService;
  std::vector<Chaine> classes;
  for (const TImportateurDeTable& importateur : cImportateurs) classes.emplace_back(importateur.NomTable);
  return classes;
}
