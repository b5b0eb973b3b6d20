#include "tables/communication/TableCP_Entete.h"

MK_DEFINIR_CLASSE(TXiEnteteCP_Base, TXiClientServeur<TypeEnteteCP>, nullptr)
MK_DEFINIR_CLASSE(TXiEnteteCP, TXiEnteteCP_Base, nullptr)

namespace {

class TEtatTransactionXiEnteteCP : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroEntetePrincipal = 0;
};

}  // namespace

TXiEnteteCP_Base::TXiEnteteCP_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiEnteteCP_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

TXiEnteteCP::TXiEnteteCP() = default;

TEtatTransactionXi* TXiEnteteCP::CreerEtat() const { return new TEtatTransactionXiEnteteCP(); }

void TXiEnteteCP::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiEnteteCP_Base::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiEnteteCP&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroEntetePrincipal = FNumeroEntetePrincipal;
  else
    FNumeroEntetePrincipal = etat.FNumeroEntetePrincipal;
}

bool TXiEnteteCP::EstSupprimable(uint32_t ANumero) { return ANumero != FNumeroEntetePrincipal; }

void TXiEnteteCP::Vider() {
  TXiEnteteCP_Base::Vider();
  FNumeroEntetePrincipal = 0;
}

void TXiEnteteCP::InitialiserArticle(TypeEnteteCP& AArticle) {
  TXiEnteteCP_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCE_Utilisateur;
  AArticle.AfficherLeLogo = true;
  AArticle.TailleR = 84;
  AArticle.TailleB = 84;
  AArticle.AfficherLeTexte = true;
  AArticle.Proportions = true;
  AArticle.AffichageADroite = true;
  AArticle.AffichageCadre = true;
  AArticle.AutorisationTexte.fill(true);
  AArticle.Height = {9, 9, 8, 8, 8};
  AArticle.Style = {2, 2, 0, 1, 0};
  AArticle.AlignementTexte = at_Gauche;
}

TypeModeIndexation TXiEnteteCP::ModeIndexationOrigineCreation(const TypeEnteteCP& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCE_Pre_Principal, OCE_Pre_Principal);
}
