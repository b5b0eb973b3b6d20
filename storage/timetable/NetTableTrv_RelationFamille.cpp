#include "storage/timetable/NetTableTrv_RelationFamille.h"

#include "base/BaseXiTrv.h"
#include "datacore/Referencement.h"
#include "platform/Ressources.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/structure/TableTrv_SousFamille.h"

MK_COPIES_STOCKEES(TypeNetRelationFamille, TypeRelationFamille);
MK_COPIES_STOCKEES_LECTURE(TypeNetRelationFamilleAvantTarvik, TypeRelationFamille);
MK_COPIES_STOCKEES_LECTURE(TypeNetRelationFamilleVLMAvant11_0_0, TypeRelationFamille);

MK_DEFINIR_CLASSE(TNetRelationFamille, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationFamilleAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationFamilleVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The kinds that have a table of elements.
bool NetTableTrv_RelationFamilleGenreAvecTable(uint8_t AGenre) { return AGenre >= FAM_Classe && AGenre <= FAM_Cours; }

TXiClientServeur_* NetTableTrv_RelationFamilleTable(TNetXiTrv* ANetXi, uint8_t AGenre) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr || base->AssocParGenreValeurEtTable() == nullptr) return nullptr;
  return base->AssocParGenreValeurEtTable()->TableDuGenre(&TypeInfo_TypeGenreFamille, static_cast<int64_t>(AGenre));
}

// Family and sub-family, both required, in every format.
void NetTableTrv_RelationFamilleFamilles(TNetXiTrv* ANetXi, uint32_t AIdentFamille, uint32_t AIdentSousFamille,
                                         TypeRelationFamille& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroFamille = IdentVersNumero(base != nullptr ? base->XiFamille() : nullptr, AIdentFamille, true, 0, false,
                                           AErreur, ANetXi->GetXi());
  AArticle.NumeroSousFamille = IdentVersNumero(base != nullptr ? base->XiSousFamille() : nullptr, AIdentSousFamille,
                                               true, 0, false, AErreur, ANetXi->GetXi());
}

// The element of a kind read or deduced: required in the kind's table; a
// kind without a table gives no element and the error.
uint32_t NetTableTrv_RelationFamilleElement(TNetXiTrv* ANetXi, uint8_t AGenre, uint32_t AIdentElement,
                                            IPtr<IResultat>& AErreur) {
  if (!NetTableTrv_RelationFamilleGenreAvecTable(AGenre)) {
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageElementFamilleInexistant));
    return 0;
  }
  return IdentVersNumero(NetTableTrv_RelationFamilleTable(ANetXi, AGenre), AIdentElement, true, 0, false, AErreur,
                         ANetXi->GetXi());
}

TypeGenresFamille NetTableTrv_RelationFamilleGenres(TNetXiTrv* ANetXi, uint32_t ANumeroFamille) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->XiFamille()->GenresDeFamille(ANumeroFamille) : TypeGenresFamille{FAM_Aucun};
}

}  // namespace

void TNetRelationFamille::ConvertirDepuisNet(const TypeNetRelationFamille& ANet, TypeRelationFamille& AArticle,
                                             IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationFamilleFamilles(this, ANet.IdentFamille, ANet.IdentSousFamille, AArticle, AErreur);
  AArticle.GenreFamilleElement = static_cast<TypeGenreFamille>(ANet.GenreFamilleElement);
  AArticle.NumeroElement =
      NetTableTrv_RelationFamilleElement(this, ANet.GenreFamilleElement, ANet.IdentElement, AErreur);
}

void TNetRelationFamille::ConvertirVersNet(const TypeRelationFamille& AArticle, TypeNetRelationFamille& ANet,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentFamille = NumeroVersIdent(base != nullptr ? base->XiFamille() : nullptr, AArticle.NumeroFamille, true, 0,
                                      false, AErreur, GetXi());
  ANet.IdentSousFamille = NumeroVersIdent(base != nullptr ? base->XiSousFamille() : nullptr, AArticle.NumeroSousFamille,
                                          true, 0, false, AErreur, GetXi());
  ANet.GenreFamilleElement = static_cast<uint8_t>(AArticle.GenreFamilleElement);
  if (NetTableTrv_RelationFamilleGenreAvecTable(ANet.GenreFamilleElement)) {
    ANet.IdentElement = NumeroVersIdent(NetTableTrv_RelationFamilleTable(this, ANet.GenreFamilleElement),
                                        AArticle.NumeroElement, true, 0, false, AErreur, GetXi());
  } else {
    ANet.IdentElement = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageElementFamilleInexistant));
  }
}

void TNetRelationFamilleAvantTarvik::ConvertirDepuisNet(const TypeNetRelationFamilleAvantTarvik& ANet,
                                                        TypeRelationFamille& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationFamilleFamilles(this, ANet.IdentFamille, ANet.IdentSousFamille, AArticle, AErreur);
  // The family was meant to hold one kind of element: with several, the
  // second one met is taken and the fault reported.
  const TypeGenresFamille genres = NetTableTrv_RelationFamilleGenres(this, AArticle.NumeroFamille);
  uint8_t genre = FAM_Aucun;
  bool trouve = false;
  for (uint8_t g = FAM_Aucun; g <= FAM_Cours; ++g) {
    if (!genres.Contient(static_cast<TypeGenreFamille>(g))) continue;
    genre = g;
    if (trouve) {
      AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageElementFamilleInexistant));
      break;
    }
    trouve = true;
  }
  AArticle.GenreFamilleElement = static_cast<TypeGenreFamille>(genre);
  AArticle.NumeroElement = NetTableTrv_RelationFamilleElement(this, genre, ANet.IdentElement, AErreur);
}

void TNetRelationFamilleVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetRelationFamilleVLMAvant11_0_0& ANet,
                                                           TypeRelationFamille& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_RelationFamilleFamilles(this, ANet.IdentFamille, ANet.IdentSousFamille, AArticle, AErreur);
  // These bases had families of teachers, classes and pupils only.
  const TypeGenresFamille genres = NetTableTrv_RelationFamilleGenres(this, AArticle.NumeroFamille);
  AArticle.GenreFamilleElement = FAM_Aucun;
  AArticle.NumeroElement = 0;
  for (const TypeGenreFamille genre : {FAM_Professeur, FAM_Classe, FAM_Eleve}) {
    if (!genres.Contient(genre)) continue;
    AArticle.GenreFamilleElement = genre;
    AArticle.NumeroElement = NetTableTrv_RelationFamilleElement(this, genre, ANet.IdentElement, AErreur);
    break;
  }
}

TNetXi* TInstanciateurRelationFamille::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetRelationFamille>();
  if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetRelationFamilleVLMAvant11_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetRelationFamilleAvantTarvik>();
  return Enregistrer(ANetBase, classe, TXiRelationFamille::StaticClass(), u"RELATIONFAMILLE", u".RFM",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
