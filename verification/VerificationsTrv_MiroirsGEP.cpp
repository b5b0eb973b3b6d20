#include "verification/VerificationsTrv_MiroirsGEP.h"

#include "base/BaseXiTrv.h"
#include "foundation/Erreur.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/reference/TableTrv_DivisionGEP.h"
#include "tables/reference/TableTrv_GroupeGEP.h"
#include "tables/reference/TableTrv_ProfesseurGEP.h"
#include "tables/reference/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/reference/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"

const TResourceString rsVerifGEPPartieSansDivision{"verification.GEPPartieSansDivision",
                                                   u"Partie de DivisionGEP sans divisionGEP numéro %d"};
const TResourceString rsVerifGEPGroupeDeRelationIncorrect{
    "verification.GEPGroupeDeRelationIncorrect", u"GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro %d"};
const TResourceString rsVerifGEPProfesseurReferencePlusieursFois{
    "verification.GEPProfesseurReferencePlusieursFois",
    u"NumeroProfesseurGEP référencé plusieurs fois pour la relationProfesseurProfesseurGEP %d (professeurGEP=%d "
    u"professeur=%d)"};
const TResourceString rsVerifGEPSuppressionRelationProfesseur{
    "verification.GEPSuppressionRelationProfesseur", u"Suppression du RelationProfesseurProfesseurGEP numéro %d"};
const TResourceString rsVerifGEPSuppressionImpossibleRelationProfesseur{
    "verification.GEPSuppressionImpossibleRelationProfesseur",
    u"Suppression impossible pour le RelationProfesseurProfesseurGEP numéro %d"};

MK_DEFINIR_CLASSE(TVerificateurDivisionGEPSiPartie, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP, TVerificationArticleTrv, nullptr)

namespace {

IPtr<IErreur> ErreurMiroir(const Chaine& AMessage) { return IPtr<IErreur>(new TErreur(AMessage)); }

template <class T>
void DeclarerVerificationMiroir(const Chaine& AClasse) {
  TRegistreVerification::DeclarerVerification(AClasse, [](const TDeclarationVerification&) { return new T(); });
}

}  // namespace

void TVerificateurDivisionGEPSiPartie::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                              IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeDivisionGEP division;
  TranstyperObjet<TXiDivisionGEP_Base>(FXiObj)->LireArticle(ANumeroArticle, division);
  if (!division.Partie) return;
  // The division a part belongs to is the group of its tgr_ClassePartie
  // relation (the first by group number).
  if (GetBaseXiTrv()->XiRelationGroupeDivisionGEP()->NumeroDivisionDePartie(ANumeroArticle) == 0)
    AErreur = ErreurMiroir(Format(LoadResString(rsVerifGEPPartieSansDivision), {ANumeroArticle}));
}

void TVerificateurGroupeGEPDeRelationGroupeDivisionGEP::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationGroupeDivisionGEP relation;
  TranstyperObjet<TXiRelationGroupeDivisionGEP_Base>(FXiObj)->LireArticle(ANumeroArticle, relation);
  TBaseXiTrv* base = GetBaseXiTrv();
  bool valide = true;
  switch (relation.GenreRelationRessourceGEP) {
    case tgr_GroupeComposante:
      valide = base->XiGroupeGEP()->ArticleExiste(relation.NumeroGroupe);
      break;
    case tgr_ClassePartie:
      // The "group" of a class part is the division it is a part of.
      valide = base->XiDivisionGEP()->ArticleExiste(relation.NumeroGroupe);
      break;
    default:
      break;
  }
  if (!valide) AErreur = ErreurMiroir(Format(LoadResString(rsVerifGEPGroupeDeRelationIncorrect), {ANumeroArticle}));
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Tester(uint32_t ANumeroArticle,
                                                                                IOptionsVerification*,
                                                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FRelationsDuProfesseurGEP.clear();
  auto* relations = TranstyperObjet<TXiRelationProfesseurProfesseurGEP>(FXiObj);
  TypeRelationProfesseurProfesseurGEP relation;
  relations->LireArticle(ANumeroArticle, relation);
  // A relation that names no GEP teacher (0) shares it with nobody: every
  // relation of a school teacher not (or no longer) imported names 0.
  if (relation.NumeroProfesseurGEP == 0) return;
  const TDynArray<uint32_t> numeros =
      relations->NumerosRelationsDeProfesseurGEP(relation.NumeroProfesseurGEP).VersTableau();
  if (numeros.Length() < 2) return;
  FRelationsDuProfesseurGEP.assign(numeros.begin(), numeros.end());
  AErreur = ErreurMiroir(Format(LoadResString(rsVerifGEPProfesseurReferencePlusieursFois),
                          {ANumeroArticle, relation.NumeroProfesseurGEP, relation.NumeroProfesseur}));
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Corriger(uint32_t,
                                                                                  IOptionsVerification* AOptions,
                                                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  auto* relations = TranstyperObjet<TXiRelationProfesseurProfesseurGEP>(FXiObj);
  TXiProfesseurGEP* professeursGEP = GetBaseXiTrv()->XiProfesseurGEP();
  for (const uint32_t numero : FRelationsDuProfesseurGEP) {
    TypeRelationProfesseurProfesseurGEP relation;
    if (!relations->TryLireArticle(numero, relation)) continue;
    TypeProfesseurGEP professeur;
    if (!professeursGEP->TryLireArticle(relation.NumeroProfesseurGEP, professeur)) continue;
    if (AnsiSameText(relation.NumeroIndividuGEP, professeur.NumeroIndividu)) continue;
    // The relation whose individual number is not the teacher's is the one
    // that goes; the one that agrees with the import stays.
    const bool supprimee = AppelReussi([&] {
      IPtr<IServiceRelationProfesseurProfesseurGEP> service;
      ServiceTrv_RelationProfesseurProfesseurGEP::ServiceRelationProfesseurProfesseurGEP(FBaseXi->Services(),
                                                                                         service);
      service->Supprimer(numero);
    });
    IPtr<IErreur> compte = ErreurMiroir(Format(LoadResString(supprimee ? rsVerifGEPSuppressionRelationProfesseur
                                                                 : rsVerifGEPSuppressionImpossibleRelationProfesseur),
                                         {numero}));
    if (!AErreur)
      AErreur = compte;
    else
      AErreur->AjouterResultat(IPtr<IResultat>(compte));
  }
  FRelationsDuProfesseurGEP.clear();
  if (TOptionsVerificationArticle* options = OptionsArticle(AOptions)) options->ContinuerArticle = false;
}

void EnregistrerVerificationsMiroirsGEP() {
  DeclarerVerificationMiroir<TVerificateurDivisionGEPSiPartie>(u"TVerificateurDivisionGEPSiPartie");
  DeclarerVerificationMiroir<TVerificateurGroupeGEPDeRelationGroupeDivisionGEP>(
      u"TVerificateurGroupeGEPDeRelationGroupeDivisionGEP");
  DeclarerVerificationMiroir<TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP>(
      u"TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP");
}
