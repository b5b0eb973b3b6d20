#include "storage/administrative-import/NetTableTrv_AlternanceGEP.h"

#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/InstanciateurNetXiTrv.h"

MK_DEFINIR_CLASSE(TNetAlternanceGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAlternanceGEPTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetAlternanceGEPQELAvant1600, TNetXiTrv, nullptr)

void TNetAlternanceGEP::ConvertirDepuisNet(const TypeNetAlternanceGEP& ANet, TypeAlternanceGEP& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code;
  AArticle.Numerateur = ANet.Numerateur;
  AArticle.CodeOfficiel = ANet.CodeOfficiel;
  AArticle.LibelleCourt = ANet.LibelleCourt;
  AArticle.LibelleLong = ANet.LibelleLong;
}

void TNetAlternanceGEP::ConvertirVersNet(const TypeAlternanceGEP& AArticle, TypeNetAlternanceGEP& ANet,
                                         IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet.Ident = AArticle.Ident;
  ANet.Code = AArticle.Code;
  ANet.Numerateur = AArticle.Numerateur;
  ANet.CodeOfficiel = AArticle.CodeOfficiel;
  ANet.LibelleCourt = AArticle.LibelleCourt;
  ANet.LibelleLong = AArticle.LibelleLong;
}

void TNetAlternanceGEPTrvAvant2000::ConvertirDepuisNet(const TypeNetAlternanceGEPTrvAvant2000& ANet,
                                                       TypeAlternanceGEP& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code.EnChaine();
  AArticle.Numerateur = ANet.Numerateur;
  AArticle.CodeOfficiel = ANet.CodeOfficiel.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
}

void TNetAlternanceGEPQELAvant1600::ConvertirDepuisNet(const TypeNetAlternanceGEPQELAvant1600& ANet,
                                                       TypeAlternanceGEP& AArticle, IPtr<IResultat>& AErreur,
                                                       uint8_t) {
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.Code = ANet.Code.EnChaine();
  AArticle.Numerateur = ANet.Numerateur;
  AArticle.CodeOfficiel = ANet.CodeOfficiel.EnChaine();
  AArticle.LibelleCourt = ANet.LibelleCourt.EnChaine();
  AArticle.LibelleLong = ANet.LibelleLong.EnChaine();
}

TNetXi* TInstanciateurAlternanceGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  TNetXiClass classe = ClasseNetXi<TNetAlternanceGEP>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetAlternanceGEPQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetAlternanceGEPTrvAvant2000>();
  return EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                     TXiAlternanceGEP::StaticClass(), u"ALTERNANCEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}
