#include "verification/VerificationsTrv_MatieresEtablissements.h"

#include <vector>

#include "datacore/BaseXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/Erreur.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "platform/TableauDynamique.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_EtablissementBase.h"
#include "services/interfaces/ServiceTrv_ExamenScolaire.h"
#include "services/interfaces/ServiceTrv_Matiere.h"
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FormeCleSansEspaces.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurMetaMatiereDeMatiere, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurEtablissementDEtablissementBase, TCorrecteurArticle, nullptr)
MK_DEFINIR_CLASSE(TVerificateurPresenceEtablissementPrincipal, TVerificationArticleTrv, nullptr)
namespace VerificateurTrv_ExamenScolaire {
MK_DEFINIR_CLASSE(TVerificateurDesOriginesCreationsUniques, TVerificationArticleTrv, nullptr)
}  // namespace VerificateurTrv_ExamenScolaire

// Helpers of this unit, named apart from those of the other units that may
// share its translation unit.
namespace MatieresEtablissementsTrv {

// The colour of a default meta-subject given by the verification: yellow
// (red and green 255, blue 0; red in the low byte).
constexpr int32_t cCouleurJaune = 0x00FFFF;

// The built-in origins of the exam series, the only ones that must be
// unique.
bool EstOriginePredefinie(TypeOrigineCreationExamenScolaire AOrigine) {
  return AOrigine >= OCES_Pre_BrevetSCLV2_LATIN && AOrigine <= OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS;
}

// The exams of that origin, counted over the rows themselves: the origin
// index, unique, would show at most one of them.
int32_t NombreDOrigine(TXiExamenScolaire& AExamens, TypeOrigineCreationExamenScolaire AOrigine) {
  TDynArray<uint32_t> numeros;
  AExamens.GetNumerosArticles(numeros);
  int32_t nombre = 0;
  for (int32_t i = 0; i < numeros.Length(); ++i)
    if (static_cast<const TypeExamenScolaire*>(AExamens.RecordDeNumero(numeros[i]))->OrigineCreation == AOrigine)
      ++nombre;
  return nombre;
}

IPtr<IServiceMatiere> ServiceDesMatieres(TVerificationArticleTrv& AVerification) {
  IPtr<IServiceMatiere> service;
  ServiceTrv_Matiere::ServiceMatiere(AVerification.FBaseXi->Services(), service);
  return service;
}

// The subjects' key (Libelle, Code), found in the table's unique index and
// written, both fields at once, through the subjects' service.
TAccesCleSansEspaces AccesMatiere() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t, const std::vector<Chaine>& ACle) {
    return TranstyperObjet<TXiMatiere_Base>(AVerification.FXiObj)->NumeroMatiereDeLibelleEtCode(ACle[0], ACle[1]);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) {
    ServiceDesMatieres(AVerification)->ModifierCodeEtLibelle(ANumero, ANouvelle[1], ANouvelle[0]);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesMatieres(AVerification)->Supprimer(ANumero);
  };
  return acces;
}

}  // namespace MatieresEtablissementsTrv

bool VerificateurTrv_Matiere::SupprimerMatiereGEP(TBaseXi& ABase, uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) {
  return AppelReussi([&] {
    IPtr<IServiceMatiereGEP> service;
    ServiceTrv_MatiereGEP::ServiceMatiereGEP(ABase.Services(), service);
    service->Supprimer(ANumeroMatiereGEP, ADeleteRelationGEP);
  });
}

bool VerificateurTrv_Matiere::ModifierCodeMatiereGEP(TBaseXi& ABase, uint32_t ANumeroMatiereGEP, const Chaine& ACode) {
  return AppelReussi([&] {
    IPtr<IServiceMatiereGEP> service;
    ServiceTrv_MatiereGEP::ServiceMatiereGEP(ABase.Services(), service);
    service->ModifierCode(ANumeroMatiereGEP, ACode);
  });
}

bool VerificateurTrv_Matiere::ModifierLibelleMatiereGEP(TBaseXi& ABase, uint32_t ANumeroMatiereGEP,
                                                        const Chaine& ALibelle) {
  return AppelReussi([&] {
    IPtr<IServiceMatiereGEP> service;
    ServiceTrv_MatiereGEP::ServiceMatiereGEP(ABase.Services(), service);
    service->ModifierLibelle(ANumeroMatiereGEP, ALibelle);
  });
}

bool VerificateurTrv_SaisiePrecision::SupprimerSalle(TBaseXi& ABase, uint32_t ANumeroSalle) {
  return AppelReussi([&] {
    IPtr<IServiceSalle> service;
    ServiceTrv_Salle::ServiceSalle(ABase.Services(), service);
    service->Supprimer(ANumeroSalle);
  });
}

bool VerificateurTrv_SaisiePrecision::ModifierNomSalle(TBaseXi& ABase, uint32_t ANumeroSalle, const Chaine& ANom) {
  return AppelReussi([&] {
    IPtr<IServiceSalle> service;
    ServiceTrv_Salle::ServiceSalle(ABase.Services(), service);
    service->ModifierNom(ANumeroSalle, ANom);
  });
}

void TVerificateurMetaMatiereDeMatiere::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  auto* matieres = TranstyperObjet<TXiMatiere>(FXiObj);
  if (ANumeroArticle == matieres->GetNumeroMatiereVide()) return;
  TypeMatiere matiere;
  matieres->LireArticle(ANumeroArticle, matiere);
  // A subject may have no meta-subject (0): only one that names a row no
  // longer there is repaired, the references having no corrector for it.
  if (matiere.NumeroMetaMatiere != 0 && !matieres->FMetaMatieres->ArticleExiste(matiere.NumeroMetaMatiere))
    GenerationErreurStandard(LoadResString(rsVerifMetaMatiereIncorrecte), ANumeroArticle, AErreur);
}

void TVerificateurMetaMatiereDeMatiere::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  // A refusal leaves the subject as it is, to be found again by the next
  // verification.
  AppelReussi([&] {
    IPtr<IServiceMatiere> service;
    ServiceTrv_Matiere::ServiceMatiere(FBaseXi->Services(), service);
    service->AffecterMetaMatiereParDefaut(ANumeroArticle, MatieresEtablissementsTrv::cCouleurJaune);
  });
  AOptions->SetArret(true);
}

void TCorrecteurEtablissementDEtablissementBase::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  const bool fait = AppelReussi([&] {
    IPtr<IServiceEtablissement> etablissements;
    ServiceTrv_Etablissement::ServiceEtablissement(FBaseXi->Services(), etablissements);
    uint32_t etablissement = 0;
    etablissements->Creer(Chaine(), Chaine(), TypeUtilisationsEtablissement(), etablissement);
    IPtr<IServiceEtablissementBase> etablissementsBase;
    ServiceTrv_EtablissementBase::ServiceEtablissementBase(FBaseXi->Services(), etablissementsBase);
    etablissementsBase->ModifierEtablissement(ANumeroArticle, etablissement);
  });
  GenerationErreurStandard(LoadResString(fait ? rsVerifModificationEffectuee : rsVerifModificationImpossibleSeul),
                           ANumeroArticle, AErreur);
}

void TVerificateurPresenceEtablissementPrincipal::Tester(uint32_t, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  // Whichever article is examined, the fault is the table's.
  if (TranstyperObjet<TXiEtablissementBase>(FXiObj)->GetEtablissementPrincipal() == 0)
    AErreur = ErreurVerification(LoadResString(rsVerifAucunEtablissementPrincipal));
}

void TVerificateurPresenceEtablissementPrincipal::Corriger(uint32_t, IOptionsVerification* AOptions,
                                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TDynArray<uint32_t> numeros;
  FXiObj->GetNumerosArticles(numeros);
  if (numeros.Length() != 1) {
    // Nothing to do here: the next article reports the same fault.
    TerminerArticle(AOptions);
    return;
  }
  const uint32_t seul = numeros[0];
  const bool promu = AppelReussi([&] {
    IPtr<IServiceEtablissementBase> service;
    ServiceTrv_EtablissementBase::ServiceEtablissementBase(FBaseXi->Services(), service);
    service->ModifierRang(seul, Et_Principal);
  });
  if (promu) {
    AErreur = ErreurVerification(LoadResString(rsVerifPromotionEtablissementPrincipal));
    RetesterArticle(AOptions);
  } else {
    AErreur = ErreurVerification(LoadResString(rsVerifPromotionEtablissementPrincipalImpossible));
    AOptions->SetArret(true);
  }
}

void VerificateurTrv_ExamenScolaire::TVerificateurDesOriginesCreationsUniques::Tester(uint32_t ANumeroArticle,
                                                                                      IOptionsVerification*,
                                                                                      IPtr<IErreur>& AErreur) {
  auto* examens = TranstyperObjet<TXiExamenScolaire>(FXiObj);
  TypeExamenScolaire examen;
  examens->LireArticle(ANumeroArticle, examen);
  if (!MatieresEtablissementsTrv::EstOriginePredefinie(examen.OrigineCreation) ||
      MatieresEtablissementsTrv::NombreDOrigine(*examens, examen.OrigineCreation) <= 1)
    return;
  GenerationErreurStandard(Format(LoadResString(rsVerifOriginesExamensMultiples),
                                  {Chaine(TypeOrigineCreationExamenScolaire_NomsValeurs[examen.OrigineCreation])}),
                           ANumeroArticle, AErreur);
}

void VerificateurTrv_ExamenScolaire::TVerificateurDesOriginesCreationsUniques::Corriger(uint32_t ANumeroArticle,
                                                                                        IOptionsVerification* AOptions,
                                                                                        IPtr<IErreur>& AErreur) {
  const bool fait = AppelReussi([&] {
    IPtr<IServiceExamenScolaire> service;
    ServiceTrv_ExamenScolaire::ServiceExamenScolaire(FBaseXi->Services(), service);
    service->ModifierOrigineCreation(ANumeroArticle, OCES_Utilisateur);
  });
  GenerationErreurStandard(LoadResString(fait ? rsVerifModificationEffectuee : rsVerifModificationImpossibleSeul),
                           ANumeroArticle, AErreur);
  // A refused change would be refused again: the next verification reports
  // the series still shared.
  if (!fait) TerminerArticle(AOptions);
}

void EnregistrerVerificationsMatieresEtablissements() {
  // The subjects' key check is the shape's, with the subjects' table parts.
  TFormeCleSansEspaces::Enregistrer();
  TFormeCleSansEspaces::DeclarerAcces(u"Matiere", MatieresEtablissementsTrv::AccesMatiere());
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurMetaMatiereDeMatiere>(
      u"TVerificateurMetaMatiereDeMatiere");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurPresenceEtablissementPrincipal>(
      u"TVerificateurPresenceEtablissementPrincipal");
  // The civilities have a check of the same class name: this one is
  // declared under its unit's name.
  TRegistreVerification::DeclarerVerificationParClasse<
      VerificateurTrv_ExamenScolaire::TVerificateurDesOriginesCreationsUniques>(
      u"VerificateurTrv_ExamenScolaire.TVerificateurDesOriginesCreationsUniques");
  TRegistreVerification::DeclarerCorrecteur(u"TCorrecteurEtablissementDEtablissementBase", [](const Chaine& AChamp) {
    return IPtr<ICorrecteurArticle>(new TCorrecteurEtablissementDEtablissementBase(AChamp));
  });
}
