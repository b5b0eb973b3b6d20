#include "storage/structure/NetTableTrv_GenreEtablissement.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "services/interfaces/ServiceTrv_GenreEtablissement.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/Type_ParametresCalculateur.h"

MK_COPIES_STOCKEES(TypeNetGenreEtablissement, TypeGenreEtablissement);
MK_COPIES_STOCKEES_LECTURE(TypeNetGenreEtablissementTrvAvant2000, TypeGenreEtablissement);
MK_COPIES_STOCKEES_LECTURE(TypeNetGenreEtablissementQELAvant1600, TypeGenreEtablissement);

MK_DEFINIR_CLASSE(TNetGenreEtablissement, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGenreEtablissementTrvAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetGenreEtablissementQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

TypeOrigineCreationGenreEtablissement NetTableTrvGenreEtablissementOrigine(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                                           TypeOrigineCreationGenreEtablissement AOrigine) {
  return static_cast<TypeOrigineCreationGenreEtablissement>(
      ValeurEnumerationStockee(ANetXi, AErreur, static_cast<uint8_t>(AOrigine), 4, u"OrigineCreation"));
}

}  // namespace

namespace NetTableTrv_GenreEtablissement {

TypeOrigineCreationGenreEtablissement GenreDeLibelle(const Chaine& ALibelle, uint8_t APays) {
  if (ALibelle.empty()) return OCGE_Vide;
  const char16_t* college = APays == 1 ? u"SCUOLA MEDIA" : u"COLLEGE";
  const char16_t* lycee = APays == 1 ? u"LICEO" : u"LYCEE";
  if (AnsiSameText(ALibelle, college)) return OCGE_Pre_College;
  if (AnsiSameText(ALibelle, lycee)) return OCGE_Pre_Lycee;
  return OCGE_Utilisateur;
}

}  // namespace NetTableTrv_GenreEtablissement

void TNetGenreEtablissement::ConvertirDepuisNet(const TypeNetGenreEtablissement& ANet,
                                                TypeGenreEtablissement& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvGenreEtablissementOrigine(this, AErreur, ANet.OrigineCreation);
}

void TNetGenreEtablissementTrvAvant2000::ConvertirDepuisNet(const TypeNetGenreEtablissementTrvAvant2000& ANet,
                                                            TypeGenreEtablissement& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = NetTableTrvGenreEtablissementOrigine(this, AErreur, ANet.OrigineCreation);
  // The label lies at an odd offset: it is read by value.
  AArticle.Libelle = LireNonAligne<TypeChaineCourte25>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                       offsetof(TypeNetGenreEtablissementTrvAvant2000, Libelle))
                         .EnChaine();
}

void TNetGenreEtablissementQELAvant1600::ConvertirDepuisNet(const TypeNetGenreEtablissementQELAvant1600& ANet,
                                                            TypeGenreEtablissement& AArticle, IPtr<IResultat>& AErreur,
                                                            uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation =
      NetTableTrv_GenreEtablissement::GenreDeLibelle(AArticle.Libelle, static_cast<uint8_t>(GetPaysDistribution()));
}

uint32_t TGestionnaireArticlesInitiauxGenreEtablissement::TrouverOuCreerGenre(
    bool AServeur, TypeOrigineCreationGenreEtablissement AOrigine, const Chaine& ALibelle) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiGenreEtablissement* table = base->XiGenreEtablissement();
  if (table == nullptr) return 0;
  uint32_t numero = table->NumeroGenreDeOrigine(AOrigine);
  if (numero == 0) {
    TypeGenreEtablissement cle{};
    cle.Libelle = ALibelle;
    numero = table->FIndexLibelle->NumeroPremierEgal(cle, 1);
    if (numero == 0 && !AServeur) {
      try {
        IPtr<IServiceGenreEtablissement> service;
        ServiceTrv_GenreEtablissement::ServiceGenreEtablissement(base->Services(), service);
        service->Creer(ALibelle, numero);
      } catch (...) {
        // The kind is then absent; the other kinds are still handled.
        numero = 0;
      }
    }
    if (numero != 0) {
      // The origin is given in memory only, without the service: the row is
      // the same one, read from the main server or just created.
      try {
        TypeGenreEtablissement genre{};
        table->LireArticle(numero, genre);
        genre.OrigineCreation = AOrigine;
        if (!table->ModifierArticle(numero, genre)) numero = 0;
      } catch (...) {
        numero = 0;
      }
    }
  }
  ArticleInitialTraite(AServeur, numero);
  return numero;
}

void TGestionnaireArticlesInitiauxGenreEtablissement::InitialiserArticlesSpeciaux(bool AServeur) {
  const uint32_t numero = TrouverOuCreerGenre(AServeur, OCGE_Vide, Chaine());
  if (TXiGenreEtablissement* table = GetBaseXiTrv()->XiGenreEtablissement()) table->SetNumeroGenreVide(numero);
}

void TGestionnaireArticlesInitiauxGenreEtablissement::InitialiserArticlesPredefinis(bool AServeur) {
  TrouverOuCreerGenre(AServeur, OCGE_Pre_College, TXiGenreEtablissement::LibelleDeOrigine(OCGE_Pre_College));
  TrouverOuCreerGenre(AServeur, OCGE_Pre_Lycee, TXiGenreEtablissement::LibelleDeOrigine(OCGE_Pre_Lycee));
}

TNetXi* TInstanciateurGenreEtablissement::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  if (ANetBase == nullptr) return nullptr;
  TNetXiClass classe = ClasseNetXi<TNetGenreEtablissement>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetGenreEtablissementQELAvant1600>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetGenreEtablissementTrvAvant2000>();
  TNetXi* netXi = EnregistrerFichierPrincipal(TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe,
                                              TXiGenreEtablissement::StaticClass(), u"GENREETABLISSEMENT",
                                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {12, 0, 0, 0}));
  if (ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiGenreEtablissement::StaticClass(),
                         new TGestionnaireArticlesInitiauxGenreEtablissement(ANetBase->GetBaseXi()));
  return netXi;
}
