#include "storage/marks/NetTableTrv_Historique.h"

#include "base/BaseXiTrv.h"
#include "datacore/Referencement.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetHistorique, TypeHistorique);
MK_COPIES_STOCKEES_LECTURE(TypeNetHistoriqueVLMAvantTarvik, TypeHistorique);
MK_COPIES_STOCKEES_LECTURE(TypeNetHistoriqueVLMAvant12_0_0, TypeHistorique);
MK_COPIES_STOCKEES_LECTURE(TypeNetHistoriqueVLMAvant11_0_0, TypeHistorique);

MK_DEFINIR_CLASSE(TNetHistorique, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetHistoriqueVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetHistoriqueVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetHistoriqueVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

// The table holding the rows of one value of a genre type.
TXiClientServeur_* NetTableTrvHistoriqueTable(TNetXiTrv* ANetXi, const TTypeInfo* AType, uint8_t AGenre) {
  return InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->AssocParGenreValeurEtTable()->TableDuGenre(
      AType, static_cast<int64_t>(AGenre));
}

// An old ident through the separation converter ANom: the genre (1 for the
// historical table) and the row number in that genre's table. No converter,
// or no entry, gives ident 0.
uint32_t NetTableTrvHistoriqueSeparer(TNetXiTrv* ANetXi, const Chaine& ANom, const TTypeInfo* AType,
                                      uint32_t AAncienIdent, bool AObligatoire, uint8_t& AGenre,
                                      IPtr<IResultat>& AErreur) {
  TConvertisseurRessourceHistorique::TPair separation;
  if (auto* convertisseur =
          dynamic_cast<TConvertisseurRessourceHistorique*>(ConvertisseursNetXiTrv::Convertisseur(ANetXi, ANom)))
    separation = convertisseur->TranslaterHistorique(AAncienIdent);
  AGenre = separation.Historique ? 1 : 0;
  return IdentVersNumero(NetTableTrvHistoriqueTable(ANetXi, AType, AGenre), separation.Numero, AObligatoire, 0, false,
                         AErreur, ANetXi->GetXi());
}

// Subject and meta-subject (step 3 of every format).
void NetTableTrvHistoriqueMatieres(TNetXiTrv* ANetXi, uint32_t AIdentMatiere, uint32_t AIdentMetaMatiere,
                                   TypeHistorique& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroMatiere = IdentVersNumero(base->XiMatiere(), AIdentMatiere, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroMetaMatiere =
      IdentVersNumero(base->XiMetaMatiere(), AIdentMetaMatiere, false, 0, false, AErreur, ANetXi->GetXi());
}

// The references of the current record (or the grades product's record
// below 20, of the same fields) from the pupil on, the pupil's genre being
// already set (steps 2 to 8 of the current format; the pupil only when
// AAvecEleve).
template <class TStocke>
void NetTableTrvHistoriqueDepuisNet(TNetXiTrv* ANetXi, const TStocke& ANet, bool AAvecEleve, TypeHistorique& AArticle,
                                    IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  if (AAvecEleve)
    AArticle.NumeroEleve = IdentVersNumero(
        NetTableTrvHistoriqueTable(ANetXi, &TypeInfo_TypeGenreEleveHistorique, AArticle.GenreEleveHistorique),
        ANet.IdentEleve, true, 0, false, AErreur, proprietaire);
  NetTableTrvHistoriqueMatieres(ANetXi, ANet.IdentMatiere, ANet.IdentMetaMatiere, AArticle, AErreur);
  AArticle.NumeroProfesseur = IdentVersNumero(
      NetTableTrvHistoriqueTable(ANetXi, &TypeInfo_TypeGenreProfesseurHistorique, AArticle.GenreProfesseurHistorique),
      ANet.IdentProfesseur, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroEtablissement =
      IdentVersNumero(base->XiEtablissement(), ANet.IdentEtablissement, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroClasse = IdentVersNumero(
      NetTableTrvHistoriqueTable(ANetXi, &TypeInfo_TypeGenreClasseHistorique, AArticle.GenreClasseHistorique),
      ANet.IdentClasse, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), ANet.IdentNiveau, false, 0, false, AErreur, proprietaire);
}

// The three stored genres; an unknown value is reported and read as 0.
template <class TStocke>
void NetTableTrvHistoriqueGenres(TNetXiTrv* ANetXi, const TStocke& ANet, TypeHistorique& AArticle,
                                 IPtr<IResultat>& AErreur) {
  AArticle.GenreEleveHistorique = static_cast<TypeGenreEleveHistorique>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.GenreEleveHistorique, 2, u"GenreEleveHistorique"));
  AArticle.GenreProfesseurHistorique = static_cast<TypeGenreProfesseurHistorique>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.GenreProfesseurHistorique, 2, u"GenreProfesseurHistorique"));
  AArticle.GenreClasseHistorique = static_cast<TypeGenreClasseHistorique>(
      ValeurEnumerationStockee(ANetXi, AErreur, ANet.GenreClasseHistorique, 2, u"GenreClasseHistorique"));
}

// The pupil of an old record through its separation converter.
void NetTableTrvHistoriqueEleveAncien(TNetXiTrv* ANetXi, uint32_t AIdentEleve, TypeHistorique& AArticle,
                                      IPtr<IResultat>& AErreur) {
  uint8_t genre = 0;
  AArticle.NumeroEleve = NetTableTrvHistoriqueSeparer(
      ANetXi, u"SeparationEleveHistoriqueVLM", &TypeInfo_TypeGenreEleveHistorique, AIdentEleve, true, genre, AErreur);
  AArticle.GenreEleveHistorique = static_cast<TypeGenreEleveHistorique>(genre);
}

// The grades product's records below 12, which kept no genres.
void NetTableTrvHistoriqueAncienSansGenre(TNetXiTrv* ANetXi, uint32_t AIdentEleve, uint32_t AIdentMatiere,
                                          uint32_t AIdentMetaMatiere, uint32_t AIdentProfesseur,
                                          uint32_t AIdentEtablissement, uint32_t AIdentClasse, uint32_t AIdentNiveau,
                                          bool ANiveauSansLibelleVide, TypeHistorique& AArticle,
                                          IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  NetTableTrvHistoriqueEleveAncien(ANetXi, AIdentEleve, AArticle, AErreur);
  NetTableTrvHistoriqueMatieres(ANetXi, AIdentMatiere, AIdentMetaMatiere, AArticle, AErreur);
  uint8_t genre = 0;
  AArticle.NumeroProfesseur =
      NetTableTrvHistoriqueSeparer(ANetXi, u"SeparationProfesseurHistoriqueVLM",
                                   &TypeInfo_TypeGenreProfesseurHistorique, AIdentProfesseur, false, genre, AErreur);
  AArticle.GenreProfesseurHistorique = static_cast<TypeGenreProfesseurHistorique>(genre);
  // An establishment the translator does not know is no establishment.
  const uint32_t etablissement =
      ConvertisseursNetXiTrv::Translater(ANetXi, u"SuppressionEtablissementEleveAvantTarvik", AIdentEtablissement);
  AArticle.NumeroEtablissement =
      IdentVersNumero(base->XiEtablissement(), etablissement, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroClasse =
      NetTableTrvHistoriqueSeparer(ANetXi, u"SeparationClasseHistoriqueVLM", &TypeInfo_TypeGenreClasseHistorique,
                                   AIdentClasse, false, genre, AErreur);
  AArticle.GenreClasseHistorique = static_cast<TypeGenreClasseHistorique>(genre);
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), AIdentNiveau, false, 0, false, AErreur, proprietaire);
  if (ANiveauSansLibelleVide && AArticle.NumeroNiveau != 0 && base->XiNiveau() != nullptr &&
      AArticle.NumeroNiveau == base->XiNiveau()->GetNiveauSansLibelle())
    AArticle.NumeroNiveau = 0;
}

}  // namespace

void TNetHistorique::ConvertirDepuisNet(const TypeNetHistorique& ANet, TypeHistorique& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvHistoriqueGenres(this, ANet, AArticle, AErreur);
  NetTableTrvHistoriqueDepuisNet(this, ANet, true, AArticle, AErreur);
}

void TNetHistorique::ConvertirVersNet(const TypeHistorique& AArticle, TypeNetHistorique& ANet, IPtr<IResultat>& AErreur,
                                      uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(
      NetTableTrvHistoriqueTable(this, &TypeInfo_TypeGenreEleveHistorique, AArticle.GenreEleveHistorique),
      AArticle.NumeroEleve, true, 0, false, AErreur, proprietaire);
  ANet.IdentMatiere =
      NumeroVersIdent(base->XiMatiere(), AArticle.NumeroMatiere, false, 0, false, AErreur, proprietaire);
  ANet.IdentMetaMatiere =
      NumeroVersIdent(base->XiMetaMatiere(), AArticle.NumeroMetaMatiere, false, 0, false, AErreur, proprietaire);
  ANet.IdentProfesseur = NumeroVersIdent(
      NetTableTrvHistoriqueTable(this, &TypeInfo_TypeGenreProfesseurHistorique, AArticle.GenreProfesseurHistorique),
      AArticle.NumeroProfesseur, false, 0, false, AErreur, proprietaire);
  ANet.IdentEtablissement =
      NumeroVersIdent(base->XiEtablissement(), AArticle.NumeroEtablissement, false, 0, false, AErreur, proprietaire);
  ANet.IdentClasse = NumeroVersIdent(
      NetTableTrvHistoriqueTable(this, &TypeInfo_TypeGenreClasseHistorique, AArticle.GenreClasseHistorique),
      AArticle.NumeroClasse, false, 0, false, AErreur, proprietaire);
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, false, 0, false, AErreur, proprietaire);
}

void TNetHistoriqueVLMAvantTarvik::ConvertirDepuisNet(const TypeNetHistoriqueVLMAvantTarvik& ANet,
                                                      TypeHistorique& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvHistoriqueGenres(this, ANet, AArticle, AErreur);
  // The stored pupil genre is not trusted: the converter sets it again.
  NetTableTrvHistoriqueEleveAncien(this, ANet.IdentEleve, AArticle, AErreur);
  NetTableTrvHistoriqueDepuisNet(this, ANet, false, AArticle, AErreur);
}

void TNetHistoriqueVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetHistoriqueVLMAvant12_0_0& ANet,
                                                      TypeHistorique& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvHistoriqueAncienSansGenre(this, ANet.IdentEleve, ANet.IdentMatiere, ANet.IdentMetaMatiere,
                                       ANet.IdentProfesseur, ANet.IdentEtablissement, ANet.IdentClasse,
                                       ANet.IdentNiveau, false, AArticle, AErreur);
}

void TNetHistoriqueVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetHistoriqueVLMAvant11_0_0& ANet,
                                                      TypeHistorique& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrvHistoriqueAncienSansGenre(this, ANet.IdentEleve, ANet.IdentMatiere, ANet.IdentMetaMatiere,
                                       ANet.IdentProfesseur, ANet.IdentEtablissement, ANet.IdentClasse,
                                       ANet.IdentNiveau, true, AArticle, AErreur);
}

TNetXi* TInstanciateurHistorique::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  // Below 11 the aligned record is read whatever the product.
  const TNetXiClass classe =
      ANetBase != nullptr && VersionInferieure(ANetBase, {11})
          ? ClasseNetXi<TNetHistoriqueVLMAvant11_0_0>()
          : ChoisirClasse(ANetBase, ClasseNetXi<TNetHistorique>(),
                          {FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetHistoriqueVLMAvant12_0_0>()),
                           FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetHistoriqueVLMAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiHistorique::StaticClass(), u"HISTORIQUE", u".HIS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}
