#include "storage/people/NetTableTrv_Grade.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_Grade.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/RessourcesTablesReference.h"

MK_COPIES_STOCKEES(TypeNetGrade, TypeGrade);

MK_DEFINIR_CLASSE(TNetGrade, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGradeTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGradeQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxGrade, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_Grade {

TypeOrigineCreationGrade OrigineDeLibelle(const Chaine& ALibelle) {
  // The older bases named the built-in grades this way whatever the
  // language of the program.
  static constexpr const char16_t* cLibelles[] = {u"PEGC", u"AGREGE", u"AE"};
  for (size_t i = 0; i < std::size(cLibelles); ++i)
    if (AnsiSameText(ALibelle, cLibelles[i])) return static_cast<TypeOrigineCreationGrade>(i + 1);
  return OCG_Utilisateur;
}

}  // namespace NetTableTrv_Grade

namespace {

TypeOrigineCreationGrade NetTableTrv_GradeOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur, uint8_t AValeur) {
  return static_cast<TypeOrigineCreationGrade>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, static_cast<uint8_t>(OCG_Pre_AE) + 1, u"OrigineCreation"));
}

}  // namespace

void TNetGrade::ConvertirDepuisNet(const TypeNetGrade& ANet, TypeGrade& AArticle, IPtr<IResultat>& AErreur,
                                   uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrv_GradeOrigine(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation));
}

void TNetGradeTrvAvant2000::ConvertirDepuisNet(const TypeNetGradeTrvAvant2000& ANet, TypeGrade& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = LireNonAligne<uint32_t>(octets + offsetof(TypeNetGradeTrvAvant2000, Ident));
  AArticle.OrigineCreation = NetTableTrv_GradeOrigine(
      this, AErreur, LireNonAligne<uint8_t>(octets + offsetof(TypeNetGradeTrvAvant2000, OrigineCreation)));
  AArticle.Libelle = LireNonAligne<TypeChaineCourte25>(octets + offsetof(TypeNetGradeTrvAvant2000, Libelle)).EnChaine();
}

void TNetGradeQELAvant1600::ConvertirDepuisNet(const TypeNetGradeQELAvant1600& ANet, TypeGrade& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  AArticle.Ident = LireNonAligne<uint32_t>(octets + offsetof(TypeNetGradeQELAvant1600, Ident));
  AArticle.Libelle = LireNonAligne<TypeChaineCourte25>(octets + offsetof(TypeNetGradeQELAvant1600, Libelle)).EnChaine();
  AArticle.OrigineCreation = NetTableTrv_Grade::OrigineDeLibelle(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxGrade::InitialiserArticlesPredefinis(bool AServeur) {
  struct TypeGradePredefini {
    TypeOrigineCreationGrade Origine;
    const TResourceString* Libelle;
  };
  static const TypeGradePredefini cPredefinis[] = {
      {OCG_Pre_PEGC, &rsGradePEGC}, {OCG_Pre_AGREGE, &rsGradeAGREGE}, {OCG_Pre_AE, &rsGradeAE}};
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiGrade* table = base != nullptr ? base->XiGrade() : nullptr;
  if (table == nullptr) return;
  try {
    for (const TypeGradePredefini& predefini : cPredefinis) {
      TypeGrade cle{};
      cle.OrigineCreation = predefini.Origine;
      cle.Libelle = LoadResString(*predefini.Libelle);
      uint32_t numero = table->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
      if (numero != 0) {
        ArticleInitialTraite(AServeur, numero);
        continue;
      }
      numero = table->FIndexLibelle->NumeroPremierEgal(cle, 1);
      if (numero == 0 && !AServeur) {
        try {
          IPtr<IServiceGrade> service;
          ServiceTrv_Grade::ServiceGrade(base->Services(), service);
          service->Creer(cle.Libelle, numero);
        } catch (...) {
          // A grade that cannot be created is left out.
          numero = 0;
        }
      }
      if (numero != 0) {
        // A user's grade of the built-in label becomes the built-in grade.
        TypeGrade grade;
        table->LireArticle(numero, grade);
        grade.OrigineCreation = predefini.Origine;
        if (!table->Modifier(numero, grade)) throw EExceptionModificationImpossible();
      }
      ArticleInitialTraite(AServeur, numero);
    }
  } catch (...) {
    // A grade that cannot take its origin ends the work; the initialisation
    // of the base's default rows goes on.
  }
}

TNetXi* TInstanciateurGrade::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ChoisirClasse(ANetBase, ClasseNetXi<TNetGrade>(),
                                     {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetGradeQELAvant1600>())});
  // Below 20 every product kept the label in a short string.
  if (classe == ClasseNetXi<TNetGrade>() && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetGradeTrvAvant2000>();
  TNetXi* netXi =
      EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe, TXiGrade::StaticClass(),
                                  u"GRADE", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiGrade::StaticClass(),
                         new TGestionnaireArticlesInitiauxGrade(ANetBase->GetBaseXi()));
  return netXi;
}
