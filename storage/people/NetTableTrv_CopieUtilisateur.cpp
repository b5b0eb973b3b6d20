#include "storage/people/NetTableTrv_CopieUtilisateur.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_COPIES_STOCKEES(TypeNetCopieUtilisateur, TypeCopieUtilisateur);

MK_DEFINIR_CLASSE(TNetCopieUtilisateur, TNetXiTrv, nullptr)

namespace {

TXiClientServeur_* NetTableTrv_CopieUtilisateurGroupes(TNetXiTrv* ANetXi) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>(base->XiCopieGroupeUtilisateur()) : nullptr;
}

}  // namespace

void TNetCopieUtilisateur::ConvertirDepuisNet(const TypeNetCopieUtilisateur& ANet, TypeCopieUtilisateur& AArticle,
                                              IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroCopieGroupe = IdentVersNumero(NetTableTrv_CopieUtilisateurGroupes(this), ANet.IdentCopieGroupe, false,
                                               0, false, AErreur, GetXi());
  AArticle.NumeroOriginal = 0;
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  if (utilisateurs == nullptr || ANet.IdentOriginal == 0) return;
  const uint32_t numero = utilisateurs->GetNumeroDIdent(ANet.IdentOriginal);
  if (numero == 0) return;
  if (AGenre == 0) {
    // A new copy of a user renamed since is no longer that user's copy.
    TypeUtilisateur utilisateur;
    utilisateurs->LireArticle(numero, utilisateur);
    if (utilisateur.NomUtilisateur != AArticle.Nom) return;
  }
  AArticle.NumeroOriginal = numero;
}

void TNetCopieUtilisateur::ConvertirVersNet(const TypeCopieUtilisateur& AArticle, TypeNetCopieUtilisateur& ANet,
                                            IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  TXiUtilisateur* utilisateurs = I_GestionBaseUtilisateurs::TableUtilisateurs();
  ANet.IdentOriginal = utilisateurs != nullptr && AArticle.NumeroOriginal != 0
                           ? utilisateurs->GetIdentDeNumero(AArticle.NumeroOriginal)
                           : 0;
  ANet.IdentCopieGroupe = NumeroVersIdent(NetTableTrv_CopieUtilisateurGroupes(this), AArticle.NumeroCopieGroupe, false,
                                          0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurCopieUtilisateur::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase),
                                     ClasseNetXi<TNetCopieUtilisateur>(), TXiCopieUtilisateur::StaticClass(),
                                     u"COPIEUTILISATEUR", {20, 0, 0, 0});
}
