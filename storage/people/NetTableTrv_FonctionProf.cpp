#include "storage/people/NetTableTrv_FonctionProf.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_FonctionProf.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/RessourcesTablesReference.h"

MK_COPIES_STOCKEES(TypeNetFonctionProf, TypeFonctionProf);

MK_DEFINIR_CLASSE(TNetFonctionProf, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFonctionProfTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFonctionProfQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_FonctionProf {

TypeOrigineCreationFonctionProf OrigineDeLibelle(const Chaine& ALibelle) {
  // The older bases named the built-in functions this way whatever the
  // language of the program.
  static constexpr const char16_t* cLibelles[] = {u"ENSEIGNT",  u"DIRECTION", u"SURVEILL.",
                                                  u"EDUCATION", u"DOCUMENT",  u"ASSIST ETR"};
  for (size_t i = 0; i < std::size(cLibelles); ++i)
    if (AnsiSameText(ALibelle, cLibelles[i])) return static_cast<TypeOrigineCreationFonctionProf>(i + 1);
  return TypeOrigineCreationFonctionProf::OCFP_Utilisateur;
}

}  // namespace NetTableTrv_FonctionProf

namespace {

TypeOrigineCreationFonctionProf NetTableTrv_FonctionProfOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                uint8_t AValeur) {
  return static_cast<TypeOrigineCreationFonctionProf>(ValeurEnumerationStockee(
      ANetXi, AErreur, AValeur, static_cast<uint8_t>(TypeOrigineCreationFonctionProf::OCFP_Pre_AssistEtr) + 1,
      u"OrigineCreation"));
}

}  // namespace

void TNetFonctionProf::ConvertirDepuisNet(const TypeNetFonctionProf& ANet, TypeFonctionProf& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_FonctionProfOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
}

void TNetFonctionProfTrvAvant2000::ConvertirDepuisNet(const TypeNetFonctionProfTrvAvant2000& ANet,
                                                      TypeFonctionProf& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = LireNonAligne<uint32_t>(octets + offsetof(TypeNetFonctionProfTrvAvant2000, Ident));
  AArticle.OrigineCreation = NetTableTrv_FonctionProfOrigine(
      this, AErreur, LireNonAligne<uint8_t>(octets + offsetof(TypeNetFonctionProfTrvAvant2000, OrigineCreation)));
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte25>(octets + offsetof(TypeNetFonctionProfTrvAvant2000, Libelle)).EnChaine();
}

void TNetFonctionProfQELAvant1600::ConvertirDepuisNet(const TypeNetFonctionProfQELAvant1600& ANet,
                                                      TypeFonctionProf& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = LireNonAligne<uint32_t>(octets + offsetof(TypeNetFonctionProfQELAvant1600, Ident));
  AArticle.Libelle =
      LireNonAligne<TypeChaineCourte25>(octets + offsetof(TypeNetFonctionProfQELAvant1600, Libelle)).EnChaine();
  AArticle.OrigineCreation = NetTableTrv_FonctionProf::OrigineDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxFonctionProf::InitialiserArticlesPredefinis(bool AServeur) {
  static const TResourceString* const cLibelles[] = {&rsFonctionProfEnseignement, &rsFonctionProfDirection,
                                                     &rsFonctionProfSurveillant,  &rsFonctionProfEducation,
                                                     &rsFonctionProfDocumentation, &rsFonctionProfAssistEtr};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiFonctionProf* table = base != nullptr ? base->XiFonctionProf() : nullptr;
  if (table == nullptr) return;
  for (size_t i = 0; i < std::size(cLibelles); ++i) {
    TypeFonctionProf cle{};
    cle.OrigineCreation = static_cast<TypeOrigineCreationFonctionProf>(i + 1);
    uint32_t numero = 0;
    try {
      cle.Libelle = LoadResString(*cLibelles[i]);
      numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
      // In the server's copy the rows are the server's: nothing is created.
      if (numero == 0 && !AServeur) {
        IPtr<IServiceFonctionProf> service;
        ServiceTrv_FonctionProf::ServiceFonctionProf(base->Services(), service);
        service->Creer(cle.OrigineCreation, cle.Libelle, numero);
      }
    } catch (...) {
      // A built-in function that cannot be made is left out; the others are
      // still handled.
      numero = 0;
    }
    if (numero != 0) {
      try {
        table->AjouterArticleProtege(numero);
      } catch (...) {
        // A manager never raises.
      }
    }
    ArticleInitialTraite(AServeur, numero);
  }
}

TNetXi* TInstanciateurFonctionProf::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetFonctionProf>(),
                                     {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetFonctionProfQELAvant1600>())});
  // Below 20 every product kept the label in a short string.
  if (classe == ClasseNetXi<TNetFonctionProf>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetFonctionProfTrvAvant2000>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiFonctionProf::StaticClass(),
                                  u"FONCTIONPROF", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiFonctionProf::StaticClass(),
                         new TGestionnaireArticlesInitiauxFonctionProf(ANetBase->GetBaseXi()));
  return netXi;
}
