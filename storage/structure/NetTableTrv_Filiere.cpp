#include "storage/structure/NetTableTrv_Filiere.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/LectureNonAlignee.h"
#include "services/interfaces/ServiceTrv_Filiere.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetFiliere, TypeFiliere);

MK_DEFINIR_CLASSE(TNetFiliere, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFiliereVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetFiliereVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxFiliere, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

struct TypeFilierePredefinieNetTableTrv {
  const TResourceString* Libelle;
  TypeGenreFiliere Genre;
};

// The built-in streams by origin, 1 to 40.
const TypeFilierePredefinieNetTableTrv cFilieresPredefiniesNetTableTrv[] = {
    {&rsStockageFiliereCollege_6eme, TypeGenreFiliere::College},
    {&rsStockageFiliereCollege_5eme, TypeGenreFiliere::College},
    {&rsStockageFiliereCollege_4eme, TypeGenreFiliere::College},
    {&rsStockageFiliereCollege_3eme, TypeGenreFiliere::College},
    {&rsStockageFiliereCollege_Autres, TypeGenreFiliere::College},
    {&rsStockageFiliereCollege_Segpa, TypeGenreFiliere::College},
    {&rsStockageFiliereLycee_2ndDetermination, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_Autres2nd, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereS, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereL, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereES, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereSTI, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereSTL, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereSMS, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereSTT, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_Autres1ereTechno, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_1ereAdaptation, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_TerS, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_TerL, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_TerES, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_TerSTI, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_TerSTL, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_TerSMS, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_TerSTT, TypeGenreFiliere::Lycee},
    {&rsStockageFiliereLycee_AutresTerTechno, TypeGenreFiliere::Lycee},
    {&rsStockageFilierePro_CAP1Production, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_CAP1Services, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_CAP2Production, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_CAP2Services, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_2ndProBEPProduction, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_2ndProBEPServices, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_TerProBEPProduction, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_TerProBEPServices, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_1ereProBacProduction, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_1ereProBacServices, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_TerProBacProproduction, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_TerProBacServices, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_4emeTechno, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_3emeTechno, TypeGenreFiliere::Professionnel},
    {&rsStockageFilierePro_AutresPro, TypeGenreFiliere::Professionnel},
};
static_assert(std::size(cFilieresPredefiniesNetTableTrv) == OCF_Pre_Pro_AutresPro);

// The grades product's two older forms.
void NetTableTrv_FiliereVLM(TNetXi* ANetXi, uint32_t AIdent, TypeGenreFiliere AGenre, const Chaine& ALibelleCourt,
                            const Chaine& ALibelleLong, Boolean AVisible, TypeFiliere& AArticle,
                            IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.Genre = static_cast<TypeGenreFiliere>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AGenre), 3, u"Genre"));
  AArticle.LibelleCourt = ALibelleCourt;
  AArticle.LibelleLong = ALibelleLong;
  AArticle.Visible = AVisible;
  AArticle.OrigineCreation = TXiFiliere::OrigineDeLibelle(ALibelleCourt);
}

}  // namespace

namespace NetTableTrv_Filiere {

TypeGenreFiliere GenreFilierePredefinie(TypeOrigineCreationFiliere AOrigine) {
  if (AOrigine < OCF_Pre_College_6eme || AOrigine > OCF_Pre_Pro_AutresPro) return TypeGenreFiliere::College;
  return cFilieresPredefiniesNetTableTrv[AOrigine - 1].Genre;
}

Chaine LibelleFilierePredefinie(TypeOrigineCreationFiliere AOrigine) {
  if (AOrigine < OCF_Pre_College_6eme || AOrigine > OCF_Pre_Pro_AutresPro) return Chaine();
  return LoadResString(*cFilieresPredefiniesNetTableTrv[AOrigine - 1].Libelle);
}

}  // namespace NetTableTrv_Filiere

void TNetFiliere::ConvertirDepuisNet(const TypeNetFiliere& ANet, TypeFiliere& AArticle, IPtr<IResultat>& AErreur,
                                     uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationFiliere>(ValeurEnumerationStockee(
      this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation), OCF_Pre_Pro_AutresPro + 1, u"OrigineCreation"));
  AArticle.Genre = static_cast<TypeGenreFiliere>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.Genre), 3, u"Genre"));
}

void TNetFiliereVLMAvantTarvik::ConvertirDepuisNet(const TypeNetFiliereVLMAvantTarvik& ANet, TypeFiliere& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  // Short strings of the packed record sit at odd offsets: copied out first.
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  NetTableTrv_FiliereVLM(
      this, ANet.Ident, ANet.Genre,
      LireNonAligne<TypeChaineCourte80>(octets + offsetof(TypeNetFiliereVLMAvantTarvik, LibelleCourt)).EnChaine(),
      LireNonAligne<TypeChaineCourte80>(octets + offsetof(TypeNetFiliereVLMAvantTarvik, LibelleLong)).EnChaine(),
      ANet.Visible, AArticle, AErreur);
}

void TNetFiliereVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetFiliereVLMAvant11_0_0& ANet, TypeFiliere& AArticle,
                                                   IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_FiliereVLM(this, ANet.Ident, ANet.Genre, ANet.LibelleCourt.EnChaine(), ANet.LibelleLong.EnChaine(),
                         ANet.Visible, AArticle, AErreur);
}

void TGestionnaireArticlesInitiauxFiliere::InitialiserArticlesPredefinis(bool AServeur) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiFiliere* table = base->XiFiliere();
  if (table == nullptr) return;
  for (int32_t i = OCF_Pre_College_6eme; i <= OCF_Pre_Pro_AutresPro; ++i) {
    const auto origine = static_cast<TypeOrigineCreationFiliere>(i);
    const TypeGenreFiliere genre = NetTableTrv_Filiere::GenreFilierePredefinie(origine);
    const Chaine libelle = NetTableTrv_Filiere::LibelleFilierePredefinie(origine);
    auto donnerOrigine = [table, origine](uint32_t ANumero) {
      TypeFiliere filiere;
      table->LireArticle(ANumero, filiere);
      filiere.OrigineCreation = origine;
      if (!table->Modifier(ANumero, filiere)) throw EExceptionModificationImpossible();
    };
    TypeArticleInitial article;
    article.ChercherParGenre = [table, origine]() { return NumeroDeCle(table->FIndexOrigineCreation, {origine}); };
    article.ChercherParLibelle = [table, genre, &libelle]() {
      return NumeroDeCle(table->FIndexGenreLibelleCourt, {genre, libelle});
    };
    article.DonnerGenre = donnerOrigine;
    article.Creer = [base, genre, &libelle, donnerOrigine]() {
      IPtr<IServiceFiliere> service;
      ServiceTrv_Filiere::ServiceFiliere(base->Services(), service);
      uint32_t numero = 0;
      service->Creer(genre, libelle, Chaine(), numero);
      if (numero != 0) donnerOrigine(numero);
      return numero;
    };
    TrouverOuCreerArticle(AServeur, article);
  }
}

TNetXi* TInstanciateurFiliere::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetFiliere>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetFiliereVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetFiliereVLMAvantTarvik>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiFiliere::StaticClass(), u"FILIERE", u".FIL",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiFiliere::StaticClass(),
                         new TGestionnaireArticlesInitiauxFiliere(ANetBase->GetBaseXi()));
  return netXi;
}
