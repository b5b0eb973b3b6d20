#include "verification/import/ImportateursDevoirsNotes.h"

#include "base/BaseXiTrv.h"
#include "datacore/BaseXi.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "domain/VlmClasse.h"
#include "domain/VlmDevoir.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmService.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_NoteDEleve.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"
#include "services/interfaces/ServiceTrv_Service.h"
#include "services/interfaces/ServiceTrv_SousMatiere.h"
#include "services/interfaces/ServiceVlm_RelationCoursRessource.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/Type_GenreNotation.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"
#include "verification/import/ComparateursBases.h"
#include "verification/import/OutilsImport.h"
#include "verification/import/RessourcesImport.h"
#include "verification/import/TranslateurCle.h"
#include "verification/import/VlmResultatImportTessarin.h"

MK_DEFINIR_CLASSE(TImportTessarinDevoir, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinRelationDevoirService, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinNoteDEleve, TImportTessarinTable, nullptr)
MK_DEFINIR_CLASSE(TImportTessarinRelationCoursRessource, TImportTessarinTable, nullptr)

namespace ImportateursDevoirsNotes {

// The coefficient of a sub-service created for a new link: 1.00, the
// sub-service then having no coefficient of its own.
constexpr uint16_t cCoefficientSousService = 256;
// The sub-subject of a sub-service created for a new link is looked up by
// the first characters of its subject's label.
constexpr int cLongueurLibelleSousMatiere = 20;

using OutilsImport::ArticleInchange;
using OutilsImport::EstErreur;
using OutilsImport::Executer;
using OutilsImport::ResultatDe;
using OutilsImport::Traduit;
using OutilsImport::TypeExceptions;
using OutilsImport::VerifierTableSource;

TBaseXiTrv& Base(TNetXi* ANetXi, const Chaine& AImportateur) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXi());
  if (base == nullptr) throw Exception(Format(LoadResString(rsImportDevoirsBaseIncompatible), {AImportateur}));
  return *base;
}

template <class TRecord>
TRecord Copie(const TImportTessarinTable& AImportateur, TNetXi* ANetXiSource, const void* AArticleSource) {
  VerifierTableSource(AImportateur, ANetXiSource);
  return *static_cast<const TRecord*>(AArticleSource);
}

// The owner of the grade book as a school teacher (0 when the school has
// none of his names nor his ident). False when the grade book names no
// owner of its own: the lookup's error is then the article's result.
bool Proprietaire(TNetXi* ANetXiSource, uint32_t& AProprietaire, IPtr<IResultat>& AResultat) {
  AProprietaire = 0;
  try {
    const IPtr<IResultat> resultat =
        TProfesseur::GetNumeroProfesseurProprietaire(ANetXiSource->GetNetBase(), AProprietaire);
    if (resultat && resultat->EstErreur()) {
      AResultat = resultat;
      return false;
    }
  } catch (const EResultat& exception) {
    AResultat = ResultatDe(exception);
    return false;
  }
  return true;
}

bool EnseigneDans(TNetBase* ANetBase, uint32_t AProfesseur, uint32_t AService) {
  return AProfesseur != 0 && AService != 0 && TService::EstProfesseurDuServiceDansBase(ANetBase, AProfesseur, AService);
}

// The marks of period APeriode are closed for service AService (period 0
// never is).
bool NotesClotureesPourService(TBaseXiTrv& ABase, uint32_t APeriode, uint32_t AService) {
  return APeriode != 0 && AService != 0 && ABase.RequetesServiceNotation()->PeriodeDuService(APeriode, AService);
}

bool NotesClotureesPourClasse(TBaseXiTrv& ABase, uint32_t APeriode, uint32_t AClasse) {
  return APeriode != 0 && AClasse != 0 && ABase.XiRelationPeriodeNotationClasse()->NotesCloturees(APeriode, AClasse);
}

bool PeriodesClotureesPourService(TBaseXiTrv& ABase, const TypeRelationDevoirService& ARelation, uint32_t AService) {
  return NotesClotureesPourService(ABase, ARelation.NumeroPeriodeNotationPrincipale, AService) ||
         NotesClotureesPourService(ABase, ARelation.NumeroPeriodeNotationSecondaire, AService);
}

// A failed service call: an error under its own text, the exception's
// message beneath it. An error never goes under an alert, which would hide
// it: the alerts then go under the error.
void AjouterErreur(IPtr<IResultat>& AResultat, const Chaine& ATexte, const Exception& AException) {
  IPtr<IResultat> erreur(new TErreur(ATexte));
  erreur->AjouterResultat(IPtr<IResultat>(new TErreur(AException.Message())));
  if (!AResultat) {
    AResultat = erreur;
  } else if (AResultat->EstErreur()) {
    AResultat->AjouterResultat(erreur);
  } else {
    IPtr<IResultat> alertes = AResultat;
    AResultat = erreur;
    AResultat->AjouterResultat(alertes);
  }
}

// A non-error alert: the result when there is none yet, else one of its
// sub-results, so that an error held so far stays the top.
void AjouterAlerte(IPtr<IResultat>& AResultat, const Chaine& ATexte) {
  const IPtr<IResultat> alerte(new TVlmResultatImportTessarin(ATexte));
  if (!AResultat)
    AResultat = alerte;
  else
    AResultat->AjouterResultat(alerte);
}

// The assessment as the teacher knows it: its date and its nature.
Chaine DateDevoir(const TypeDevoir& ADevoir) { return DateToStr(ADevoir.DateDevoir); }

// Every link of the assessment has both its periods among the notation
// periods of the service (a period 0 counts as one); False without link.
bool RelationsDuDevoirDansService(TBaseXiTrv& ABase, uint32_t ADevoir, uint32_t AService) {
  TXiRelationDevoirService& liens = *ABase.XiRelationDevoirService();
  TXiRelationPeriodeNotationService& periodes = *ABase.XiRelationPeriodeNotationService();
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(ADevoir);
  if (numeros.Count() == 0) return false;
  const auto dansService = [&](uint32_t APeriode) {
    return APeriode == 0 || periodes.NumeroRelation(APeriode, AService) != 0;
  };
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const TypeRelationDevoirService& lien = RecordDe(liens, numeros.Element(i));
    if (!dansService(lien.NumeroPeriodeNotationPrincipale) || !dansService(lien.NumeroPeriodeNotationSecondaire))
      return false;
  }
  return true;
}

// After an assessment moved to service AService: each of its links is
// re-attached to that service, unless the assessment already has a link
// there (the pair is unique).
void ReaffecterRelationsDuDevoir(TBaseXiTrv& ABase, TListeProxiesServicesInvocables* AServices, uint32_t ADevoir,
                                 uint32_t AService) {
  TXiRelationDevoirService& liens = *ABase.XiRelationDevoirService();
  IPtr<IServiceRelationDevoirService> service;
  ServiceTrv_RelationDevoirService::ServiceRelationDevoirService(AServices, service);
  const TypeListeCardinal numeros = liens.NumerosRelationsDeDevoir(ADevoir);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t lien = numeros.Element(i);
    if (RecordDe(liens, lien).NumeroService == AService || liens.NumeroRelation(ADevoir, AService) != 0) continue;
    service->ModifierService(lien, AService);
  }
}

}  // namespace ImportateursDevoirsNotes

// ---- Assessments

uint32_t TImportTessarinDevoir::DevoirEcole(const TypeDevoir& ADevoir, uint32_t ANumeroService) const {
  using namespace ImportateursDevoirsNotes;
  TBaseXiTrv& base = Base(FNetXiDest, ClassName());
  TXiDevoir& devoirs = *base.XiDevoir();
  if (const uint32_t parGuid = devoirs.FIndexIdentifiantGUID->NumeroPremierEgal(ADevoir, 1)) return parGuid;
  if (ANumeroService == 0) return 0;
  // An assessment created at the same instant is the same only within the
  // service (or its parent or sub-services): another teacher's assessment
  // of that instant must never be taken for it and replaced.
  TXiService& services = *base.XiService();
  const auto admis = [&](uint32_t AService) {
    return AService == ANumeroService || services.NumeroServicePere(AService) == ANumeroService ||
           services.NumeroServicePere(ANumeroService) == AService;
  };
  TDynArray<uint32_t> numeros;
  devoirs.FIndexDateCreationService->GetNumerosEgaux(ADevoir, 1, numeros);
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    const TypeDevoir& candidat = RecordDe(devoirs, numeros[i]);
    if (candidat.DateCreation == ADevoir.DateCreation && admis(candidat.NumeroService)) return numeros[i];
  }
  return 0;
}

bool TImportTessarinDevoir::SupprimerDevoir(uint32_t ANumeroDevoir, int32_t& ANotesSupprimees) {
  using namespace ImportateursDevoirsNotes;
  TBaseXiTrv& base = Base(FNetXiDest, ClassName());
  TXiRelationDevoirService& liens = *base.XiRelationDevoirService();
  TXiNoteDEleve& notes = *base.XiNoteDEleve();
  // The marks the links' deletions take with them count as deleted too.
  const int32_t notesAvant = notes.NumerosNotesDeDevoir(ANumeroDevoir).Count();
  ANotesSupprimees = 0;
  IPtr<IServiceRelationDevoirService> serviceLiens;
  ServiceTrv_RelationDevoirService::ServiceRelationDevoirService(ServicesDest(), serviceLiens);
  IPtr<IServiceNoteDEleve> serviceNotes;
  ServiceTrv_NoteDEleve::ServiceNoteDEleve(ServicesDest(), serviceNotes);
  const TypeListeCardinal numerosLiens = liens.NumerosRelationsDeDevoir(ANumeroDevoir);
  for (int32_t i = 0; i < numerosLiens.Count(); ++i) {
    const uint32_t lien = numerosLiens.Element(i);
    const TypeRelationDevoirService* relation = RecordSiExiste(liens, lien);
    if (relation != nullptr && !PeriodesClotureesPourService(base, *relation, relation->NumeroService))
      serviceLiens->Supprimer(lien);
  }
  const TypeListeCardinal numerosNotes = notes.NumerosNotesDeDevoir(ANumeroDevoir);
  for (int32_t i = 0; i < numerosNotes.Count(); ++i) {
    const uint32_t numero = numerosNotes.Element(i);
    // The deletion of a link took the marks of its class with it.
    const TypeNoteDEleve* note = RecordSiExiste(notes, numero);
    if (note == nullptr) continue;
    TypeService service;
    TypeRelationDevoirService relation;
    if (!TService::GetServiceDeLElevePourLeDevoir(note->NumeroEleve, ANumeroDevoir, service, relation)) continue;
    if (NotesClotureesPourClasse(base, relation.NumeroPeriodeNotationPrincipale, service.NumeroClasse) ||
        NotesClotureesPourClasse(base, relation.NumeroPeriodeNotationSecondaire, service.NumeroClasse))
      continue;
    serviceNotes->Supprimer(numero, true);
  }
  if (liens.NumerosRelationsDeDevoir(ANumeroDevoir).Count() != 0) {
    ANotesSupprimees = notesAvant - notes.NumerosNotesDeDevoir(ANumeroDevoir).Count();
    return false;
  }
  IPtr<IServiceDevoir> serviceDevoirs;
  ServiceTrv_Devoir::ServiceDevoir(ServicesDest(), serviceDevoirs);
  serviceDevoirs->Supprimer(ANumeroDevoir);
  ANotesSupprimees = notesAvant;
  return true;
}

bool TImportTessarinDevoir::SupprimerDevoirSignale(uint32_t ANumeroDevoir, const TResourceString& ASupprime,
                                                   IPtr<IResultat>& AResultat) {
  using namespace ImportateursDevoirsNotes;
  const TypeDevoir ecole = RecordDe(*Base(FNetXiDest, ClassName()).XiDevoir(), ANumeroDevoir);
  // A lock is the school's word that the assessment's marks stay as they
  // are: neither the grade book's version nor its deletion takes them.
  if (ecole.Verrouille) {
    AjouterAlerte(AResultat,
                  Format(LoadResString(rsImportDevoirVerrouille), {DateDevoir(ecole), ecole.NatureDevoir}));
    return false;
  }
  int32_t notes = 0;
  const bool supprime = SupprimerDevoir(ANumeroDevoir, notes);
  AjouterAlerte(AResultat, Format(LoadResString(supprime ? ASupprime : rsImportDevoirGardePeriodeCloturee),
                                  {DateDevoir(ecole), ecole.NatureDevoir, notes}));
  return supprime;
}

void TImportTessarinDevoir::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                 IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                 const void* AArticleSource) {
  using namespace ImportateursDevoirsNotes;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    TypeDevoir devoir = Copie<TypeDevoir>(*this, ANetXiSource, AArticleSource);
    uint32_t proprietaire = 0;
    if (!Proprietaire(ANetXiSource, proprietaire, AResultat)) return;
    const uint32_t service = Traduit(ATranslateur, u"TXiService", devoir.NumeroService);
    if (service == 0) return;
    const uint32_t ecole = DevoirEcole(devoir, service);
    if (!EnseigneDans(FNetBase, proprietaire, service)) return;
    bool creer = ecole == 0;
    if (ecole != 0 && devoir.ModificationClient) {
      if (TDevoir::NotationClotureePourLeDevoirNumero(ecole)) {
        // The teacher's changes are not taken: he is told so.
        const TypeDevoir& cloture = RecordDe(*Base(FNetXiDest, ClassName()).XiDevoir(), ecole);
        AjouterAlerte(AResultat, Format(LoadResString(rsImportDevoirNotationCloturee),
                                        {DateDevoir(cloture), cloture.NatureDevoir}));
      } else {
        creer = SupprimerDevoirSignale(ecole, rsImportDevoirRemplace, AResultat);
      }
    }
    if (!creer) return;
    devoir.NumeroService = service;
    devoir.ModificationClient = true;
    IPtr<IServiceDevoir> serviceDevoirs;
    ServiceTrv_Devoir::ServiceDevoir(ServicesDest(), serviceDevoirs);
    uint32_t numero = 0;
    serviceDevoirs->CreerSurModele(devoir, numero);
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
  });
}

void TImportTessarinDevoir::SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                                           IPtr<IResultat>& AResultat) {
  using namespace ImportateursDevoirsNotes;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    const TypeDevoir devoir = Copie<TypeDevoir>(*this, ANetXiSource, AArticleSource);
    uint32_t proprietaire = 0;
    if (!Proprietaire(ANetXiSource, proprietaire, AResultat)) return;
    TComparateurTableXiImportTessarin* comparateur =
        FComparateurs != nullptr ? FComparateurs->GetComparateurImport(u"TXiService") : nullptr;
    if (comparateur == nullptr) throw Exception(Format(LoadResString(rsImportDevoirsSansComparateurs), {ClassName()}));
    TXiClientServeur_* servicesCarnet =
        ANetXiSource->GetBaseXi()->GetTable(Base(FNetXiDest, ClassName()).XiService()->ClassType());
    uint32_t service = 0;
    if (servicesCarnet != nullptr && devoir.NumeroService != 0 && servicesCarnet->ArticleExiste(devoir.NumeroService)) {
      // Not found: the messages below say so; the lookup's own error adds
      // nothing to them.
      IPtr<IErreur> erreur;
      comparateur->RechercheDepuisNumero(devoir.NumeroService, service, erreur);
    } else {
      AResultat = IPtr<IResultat>(
          new TErreur(Format(LoadResString(rsImportDevoirReferenceServiceNonTrouvee), {devoir.NumeroService})));
      return;
    }
    if (service != 0 && EnseigneDans(FNetBase, proprietaire, service)) {
      if (const uint32_t ecole = DevoirEcole(devoir, service))
        SupprimerDevoirSignale(ecole, rsImportDevoirSupprime, AResultat);
      else
        AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(LoadResString(rsImportDevoirASupprimerNonTrouve)));
    } else if (service != 0) {
      AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(
          Format(LoadResString(rsImportDevoirProfesseurNEnseignePas), {proprietaire, service})));
    } else {
      AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin(
          Format(LoadResString(rsImportDevoirServiceNonTrouve), {devoir.NumeroService})));
    }
  });
}

// ---- Links of the assessments with the services

void TImportTessarinRelationDevoirService::AffecterPeriodes(TypeRelationDevoirService& ARelation, uint32_t APrincipale,
                                                            uint32_t ASecondaire, IPtr<IResultat>& AResultat) const {
  using namespace ImportateursDevoirsNotes;
  TBaseXiTrv& base = Base(FNetXiDest, ClassName());
  const uint32_t classe = base.XiService()->NumeroClasseDeService(ARelation.NumeroService);
  const TypeGenreNotation genre = classe != 0 ? TClasse::LaClasseEstDeGenreNotation(classe) : TypeGenreNotation::Aucun;
  const auto affecter = [&](uint32_t APeriode, uint32_t& AChamp) {
    if (TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(genre, APeriode)) {
      AChamp = APeriode;
      return;
    }
    if (!AResultat) AResultat = IPtr<IResultat>(new TVlmResultatImportTessarin());
    AResultat->AjouterResultat(IPtr<IResultat>(new TVlmResultatImportTessarin(
        Format(LoadResString(rsImportAlerteGenresNotations), {LibelleGenreNotation(genre), APeriode}))));
  };
  affecter(APrincipale, ARelation.NumeroPeriodeNotationPrincipale);
  affecter(ASecondaire, ARelation.NumeroPeriodeNotationSecondaire);
}

uint32_t TImportTessarinRelationDevoirService::ServiceDeRattachement(uint32_t ANumeroService,
                                                                    IPtr<IResultat>& AResultat) const {
  using namespace ImportateursDevoirsNotes;
  TBaseXiTrv& base = Base(FNetXiDest, ClassName());
  TXiService& services = *base.XiService();
  TypeService service;
  services.LireArticle(ANumeroService, service);
  if (service.GenreService != GS_Matiere || services.NumerosSousServices(ANumeroService).Count() == 0)
    return ANumeroService;
  TypeMatiere matiere;
  base.XiMatiere()->LireArticle(service.NumeroMatiere, matiere);
  uint32_t sousMatiere =
      TSousMatiere::GetArticleNumero(service.NumeroMatiere, Copy(matiere.Libelle, 1, cLongueurLibelleSousMatiere));
  IPtr<IServiceSousMatiere> serviceSousMatieres;
  ServiceTrv_SousMatiere::ServiceSousMatiere(ServicesDest(), serviceSousMatieres);
  // A sub-subject made for the sub-service only: it goes again when no
  // sub-service is made of it, rather than stay unused in the school.
  const bool sousMatiereCreee = sousMatiere == 0;
  if (sousMatiereCreee) serviceSousMatieres->Creer(service.NumeroMatiere, matiere.Libelle, sousMatiere);
  const auto retirerSousMatiere = [&] {
    if (sousMatiereCreee && base.XiSousMatiere()->ArticleExiste(sousMatiere) &&
        !TSousMatiere::SuppressionArticleImpossible(sousMatiere))
      serviceSousMatieres->Supprimer(sousMatiere);
  };
  IPtr<IServiceService> serviceServices;
  ServiceTrv_Service::ServiceService(ServicesDest(), serviceServices);
  uint32_t sousService = 0;
  try {
    serviceServices->CreerSousService(ANumeroService, sousMatiere, cCoefficientSousService, false, false,
                                      service.NumeroProfesseur, sousService);
  } catch (...) {
    retirerSousMatiere();
    throw;
  }
  uint32_t deClasse = 0;
  if (sousService == 0) {
    // The service makes no sub-service while the service holds open
    // assessments that would stay behind. The sub-service of the subject's
    // label is then usually there already (made with the first
    // sub-services, which took the assessments); when it is not, the link
    // stays on the service itself, as the grade book has it: a link to no
    // service would fail, and with it the whole import.
    if (!sousMatiereCreee && services.TrouverServiceDeSousMatiere(sousMatiere, service.NumeroClasse,
                                                                  service.NumeroGroupe, service.NumeroProfesseur,
                                                                  deClasse))
      return deClasse;
    retirerSousMatiere();
    AjouterAlerte(AResultat, Format(LoadResString(rsImportSousServiceNonCree), {matiere.Libelle, ANumeroService}));
    return ANumeroService;
  }
  TypeService cree;
  services.LireArticle(sousService, cree);
  if (cree.NumeroClasse != 0) return sousService;
  services.TrouverServiceDeSousMatiere(sousMatiere, service.NumeroClasse, cree.NumeroGroupe, cree.NumeroProfesseur,
                                       deClasse);
  return deClasse;
}

void TImportTessarinRelationDevoirService::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                                IPtr<IResultat>& AResultat,
                                                                TTranslateurCle& ATranslateur,
                                                                const void* AArticleSource) {
  using namespace ImportateursDevoirsNotes;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    const TypeRelationDevoirService carnet = Copie<TypeRelationDevoirService>(*this, ANetXiSource, AArticleSource);
    uint32_t proprietaire = 0;
    if (!Proprietaire(ANetXiSource, proprietaire, AResultat)) return;
    TBaseXiTrv& base = Base(FNetXiDest, ClassName());
    TXiRelationDevoirService& liens = *base.XiRelationDevoirService();
    const uint32_t devoir = Traduit(ATranslateur, u"TXiDevoir", carnet.NumeroDevoir);
    const uint32_t service = Traduit(ATranslateur, u"TXiService", carnet.NumeroService);
    const uint32_t principale = Traduit(ATranslateur, u"TXiPeriodeNotation", carnet.NumeroPeriodeNotationPrincipale);
    const uint32_t secondaire = Traduit(ATranslateur, u"TXiPeriodeNotation", carnet.NumeroPeriodeNotationSecondaire);
    IPtr<IServiceRelationDevoirService> serviceLiens;
    ServiceTrv_RelationDevoirService::ServiceRelationDevoirService(ServicesDest(), serviceLiens);
    IPtr<IServiceDevoir> serviceDevoirs;
    ServiceTrv_Devoir::ServiceDevoir(ServicesDest(), serviceDevoirs);

    TypeRelationDevoirService travail = carnet;
    travail.NumeroDevoir = devoir;
    travail.NumeroService = service;
    const uint32_t existant =
        devoir != 0 && service != 0 ? liens.FIndexDevoirService->NumeroPremierEgal(travail, 2) : 0;
    bool enregistrer = false;
    uint32_t correspondance = 0;
    if (existant != 0) {
      travail = RecordDe(liens, existant);
      const bool permis = principale != 0 && EnseigneDans(FNetBase, proprietaire, service) &&
                          !PeriodesClotureesPourService(base, travail, service);
      if (permis) {
        AffecterPeriodes(travail, principale, secondaire, AResultat);
        // A link that already holds these periods is not written again.
        if (!AResultat && !ArticleInchange(liens, existant, &travail)) {
          try {
            serviceLiens->Modifier(existant, travail);
          } catch (const Exception& exception) {
            AjouterErreur(AResultat, LoadResString(rsImportRelationDevoirServiceModification), exception);
          }
        }
        enregistrer = true;
        correspondance = existant;
      }
    } else if (devoir != 0 && service != 0 && principale != 0) {
      enregistrer = true;
      travail = carnet;
      travail.NumeroDevoir = devoir;
      travail.NumeroService = ServiceDeRattachement(service, AResultat);
      // The periods the new link holds are the school's: a period that does
      // not fit the class's notation kind is still given, with its alert,
      // rather than the grade book's own number, which means nothing here.
      travail.NumeroPeriodeNotationPrincipale = principale;
      travail.NumeroPeriodeNotationSecondaire = secondaire;
      AffecterPeriodes(travail, principale, secondaire, AResultat);
      const uint32_t rattachement = travail.NumeroService;
      // A closed principal period gives way to an open secondary one; a
      // closed secondary one is dropped.
      const bool principaleCloturee =
          NotesClotureesPourService(base, travail.NumeroPeriodeNotationPrincipale, rattachement);
      const bool secondaireCloturee =
          NotesClotureesPourService(base, travail.NumeroPeriodeNotationSecondaire, rattachement);
      if (principaleCloturee && travail.NumeroPeriodeNotationSecondaire != 0 && !secondaireCloturee) {
        travail.NumeroPeriodeNotationPrincipale = travail.NumeroPeriodeNotationSecondaire;
        travail.NumeroPeriodeNotationSecondaire = 0;
      } else if (!principaleCloturee && secondaireCloturee) {
        travail.NumeroPeriodeNotationSecondaire = 0;
      }
      TypeDevoir ecole;
      base.XiDevoir()->LireArticle(devoir, ecole);
      const uint32_t serviceDevoir = ecole.NumeroService;
      const bool ouvertPourDevoir = !PeriodesClotureesPourService(base, travail, serviceDevoir);
      if (!ecole.ModificationClient && serviceDevoir != 0 && ouvertPourDevoir) {
        // An assessment the grade book did not change moves to the link's
        // service rather than being linked to it.
        if (base.RequetesServiceNotation()->EstDevoirModifiable(devoir) &&
            EnseigneDans(FNetBase, proprietaire, serviceDevoir) &&
            RelationsDuDevoirDansService(base, devoir, rattachement)) {
          enregistrer = false;
          try {
            serviceDevoirs->ModifierService(devoir, rattachement);
          } catch (const Exception& exception) {
            AjouterErreur(AResultat, LoadResString(rsImportDevoirModificationService), exception);
          }
          ReaffecterRelationsDuDevoir(base, ServicesDest(), devoir, rattachement);
        }
      } else if (ouvertPourDevoir) {
        try {
          serviceLiens->AffecterDevoirAuService(devoir, rattachement, travail.NumeroPeriodeNotationPrincipale,
                                                travail.NumeroPeriodeNotationSecondaire, correspondance);
        } catch (const Exception& exception) {
          AjouterErreur(AResultat, Format(LoadResString(rsImportRelationDevoirServiceCreation), {devoir, rattachement}),
                        exception);
        }
        TXiService& services = *base.XiService();
        const uint32_t serviceFinal =
            services.EstServiceDeGroupeDeClasse(rattachement) ? services.NumeroServicePere(rattachement) : rattachement;
        try {
          serviceDevoirs->ModifierService(devoir, serviceFinal);
        } catch (const Exception& exception) {
          AjouterErreur(AResultat, LoadResString(rsImportDevoirModificationService), exception);
        }
      } else {
        // Its marks must not come in a closed period: the assessment goes.
        try {
          serviceDevoirs->Supprimer(devoir);
          ATranslateur.RetirerCorrespondance(u"TXiDevoir", carnet.NumeroDevoir);
        } catch (const Exception& exception) {
          AjouterErreur(AResultat, LoadResString(rsImportDevoirSuppressionPeriodeCloturee), exception);
        }
      }
    }
    if (enregistrer && !EstErreur(AResultat))
      ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, correspondance);
  });
}

// ---- Pupils' marks

void TImportTessarinNoteDEleve::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                     IPtr<IResultat>& AResultat, TTranslateurCle& ATranslateur,
                                                     const void* AArticleSource) {
  using namespace ImportateursDevoirsNotes;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    const TypeNoteDEleve note = Copie<TypeNoteDEleve>(*this, ANetXiSource, AArticleSource);
    uint32_t proprietaire = 0;
    if (!Proprietaire(ANetXiSource, proprietaire, AResultat)) return;
    TBaseXiTrv& base = Base(FNetXiDest, ClassName());
    const uint32_t eleve = Traduit(ATranslateur, u"TXiEleve", note.NumeroEleve);
    const uint32_t devoir = Traduit(ATranslateur, u"TXiDevoir", note.NumeroDevoir);
    if (eleve == 0 || devoir == 0) return;
    const TypeDevoir* ecole = RecordSiExiste(*base.XiDevoir(), devoir);
    if (ecole == nullptr || ecole->NumeroService == 0 || !EnseigneDans(FNetBase, proprietaire, ecole->NumeroService))
      return;
    TypeService service;
    TypeRelationDevoirService relation;
    if (!TService::GetServiceDeLElevePourLeDevoir(eleve, devoir, service, relation)) return;
    if (NotesClotureesPourClasse(base, relation.NumeroPeriodeNotationPrincipale, service.NumeroClasse) ||
        NotesClotureesPourClasse(base, relation.NumeroPeriodeNotationSecondaire, service.NumeroClasse) ||
        !TDevoir::DevoirNumeroModifieDansTessarin(devoir))
      return;
    IPtr<IServiceNoteDEleve> serviceNotes;
    ServiceTrv_NoteDEleve::ServiceNoteDEleve(ServicesDest(), serviceNotes);
    uint32_t numero = 0;
    try {
      serviceNotes->Creer(note.Note, eleve, devoir, false, numero);
    } catch (const Exception&) {
      numero = 0;
      AResultat =
          IPtr<IResultat>(new TVlmResultatImportTessarin(Format(LoadResString(rsImportEchecCreationNote), {eleve})));
    }
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
  });
}

// ---- Links of the courses with their resources

void TImportTessarinRelationCoursRessource::ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource,
                                                                 IPtr<IResultat>& AResultat,
                                                                 TTranslateurCle& ATranslateur,
                                                                 const void* AArticleSource) {
  using namespace ImportateursDevoirsNotes;
  AResultat = nullptr;
  if (AArticleSource == nullptr) return;
  Executer(TypeExceptions::Remontees, AResultat, [&] {
    TypeRelationCoursRessource relation = Copie<TypeRelationCoursRessource>(*this, ANetXiSource, AArticleSource);
    TBaseXiTrv& base = Base(FNetXiDest, ClassName());
    relation.NumeroCours = Traduit(ATranslateur, u"TXiCours", relation.NumeroCours);
    switch (relation.GenreRessource) {
      case TypeGenreRessource::Professeur:
        relation.NumeroRessource = Traduit(ATranslateur, u"TXiProfesseur", relation.NumeroRessource);
        break;
      case TypeGenreRessource::Classe:
        relation.NumeroRessource = Traduit(ATranslateur, u"TXiClasse", relation.NumeroRessource);
        break;
      default: relation.NumeroRessource = 0; break;
    }
    TXiRelationCoursRessource& liens = *base.XiRelationCoursRessource();
    uint32_t numero = 0;
    TDynArray<uint32_t> candidats;
    liens.FIndexCoursRessource->GetNumerosEgaux(relation, 3, candidats);
    for (int32_t i = 0; i < candidats.Length() && numero == 0; ++i) {
      const TypeRelationCoursRessource& candidat = RecordDe(liens, candidats[i]);
      if (candidat.NumeroCours == relation.NumeroCours && candidat.GenreRessource == relation.GenreRessource &&
          candidat.NumeroRessource == relation.NumeroRessource)
        numero = candidats[i];
    }
    // A link of a course the school base does not know (the import brings
    // no course) has no place there: the service would refuse it, and that
    // refusal would undo the whole import.
    if (numero == 0 && relation.NumeroCours == 0) return;
    if (numero == 0) {
      IPtr<IServiceRelationCoursRessource> service;
      ServiceVlm_RelationCoursRessource::ServiceRelationCoursRessource(ServicesDest(), service);
      service->Creer(relation.NumeroCours, relation.NumeroRessource, relation.GenreRessource, numero);
    }
    ATranslateur.AjouterCorrespondance(NomClasseTableDest(), ANumeroArticleSource, numero);
  });
}

// ---- Creation

TImportTessarinTable* CreerImportateurDevoirsNotes(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                   TComparateurBasesImportTessarin* AComparateurBases) {
  if (ANomClasseTable == u"TXiDevoir") return new TImportTessarinDevoir(ANetXi, AComparateurBases);
  if (ANomClasseTable == u"TXiRelationDevoirService")
    return new TImportTessarinRelationDevoirService(ANetXi, AComparateurBases);
  if (ANomClasseTable == u"TXiNoteDEleve") return new TImportTessarinNoteDEleve(ANetXi, AComparateurBases);
  if (ANomClasseTable == u"TXiRelationCoursRessource")
    return new TImportTessarinRelationCoursRessource(ANetXi, AComparateurBases);
  return nullptr;
}

std::vector<Chaine> ClassesTablesImportDevoirsNotes() {
  return {u"TXiDevoir", u"TXiRelationDevoirService", u"TXiNoteDEleve", u"TXiRelationCoursRessource"};
}
