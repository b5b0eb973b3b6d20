#include "storage/bases/NetBaseVlm.h"

#include "base/BaseXiVlm.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/ErreursClasses.h"
#include "storage/school-life/CriteresAppelNonFait.h"
#include "storage/school-life/CriteresStatAbsProf.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TNetBaseVlm, TNetBaseTrv, nullptr)

TNetBaseVlm::TNetBaseVlm(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                         TNetFichierParametresClass AClasseFichierParametres,
                         TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                         uint32_t AOperationsInitiales, TBaseXi* ABaseXi)
    : TNetBaseTrv(ANumeroBase, AClasseSession, AClasseFichierParametres, AEvenementsProgramme, AInstanciateurBase,
                  AOperationsInitiales, ABaseXi),
      FBaseXiVlm(TranstyperObjet<TBaseXiVlm>(ABaseXi)) {}

void TNetBaseVlm::SetBaseXi(TBaseXi* ABaseXi) {
  TNetBaseTrv::SetBaseXi(ABaseXi);
  FBaseXiVlm = TranstyperObjet<TBaseXiVlm>(ABaseXi);
}

namespace NetBaseVlm {

void MotDePasseSuperviseur(TypeMotDePasseCrypte& AMotDePasse) {
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  TypeUtilisateur superviseur{};
  if (utilisateurs != nullptr && utilisateurs->TryLireArticle(utilisateurs->GetNumeroSuperviseur(), superviseur)) {
    AMotDePasse = superviseur.MotDePasse;
    return;
  }
  AMotDePasse = TypeMotDePasseCrypte{};
  AMotDePasse.SetMotDePasse(u"");
}

void MotDePasseUtilisateurCourant(TypeMotDePasseCrypte& AMotDePasse) {
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  TypeUtilisateur utilisateur{};
  if (utilisateurs != nullptr && utilisateurs->GestionCourant() != nullptr &&
      utilisateurs->TryLireArticle(utilisateurs->GestionCourant()->NumeroArticleCourant(), utilisateur)) {
    AMotDePasse = utilisateur.MotDePasse;
    return;
  }
  AMotDePasse = TypeMotDePasseCrypte{};
  AMotDePasse.SetMotDePasse(u"");
}

void InitialiserCriteresSelection() { CriteresStatAbsProf::Initialiser(CriteresStatAbsProf::Criteres()); }

void InitialiserCriteresBase() { CriteresAppelNonFait::Initialiser(CriteresAppelNonFait::Criteres()); }

}  // namespace NetBaseVlm
