#include "storage/forecast/NetTableTrv_CoursPrevisionnel.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/Formatter.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/structure/TableTrv_Niveau.h"

MK_COPIES_STOCKEES(TypeNetCoursPrevisionnel, TypeCoursPrevisionnel);
MK_COPIES_STOCKEES_LECTURE(TypeNetCoursPrevisionnelQELAvant1600, TypeCoursPrevisionnel);

MK_DEFINIR_CLASSE(TNetCoursPrevisionnel, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoursPrevisionnelQELAvant2000, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetCoursPrevisionnelQELAvant1600, TNetXiTrv, nullptr)

namespace {

void NetTableTrv_CoursPrevisionnelReferences(TNetXiTrv* ANetXi, uint32_t AIdentNiveau, uint32_t AIdentServicePrev,
                                             uint32_t AIdentAlignementPrev, TypeCoursPrevisionnel& AArticle,
                                             IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroNiveau = IdentVersNumero(base->XiNiveau(), AIdentNiveau, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroServicePrev =
      IdentVersNumero(base->XiServicePrevisionnel(), AIdentServicePrev, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroAlignementPrev = IdentVersNumero(base->XiAlignementPrevisionnel(), AIdentAlignementPrev, false, 0,
                                                  false, AErreur, ANetXi->GetXi());
}

// A formatter read that gives less than it should means a damaged file.
void NetTableTrv_CoursPrevisionnelLu(int32_t ALus) {
  if (ALus < 0) throw EReadError(LoadResString(rsErreurLectureFlux));
}

}  // namespace

namespace NetTableTrv_CoursPrevisionnel {

void DepuisNet(TNetXiTrv* ANetXi, const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AArticle,
               IPtr<IResultat>& AErreur) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_CoursPrevisionnelReferences(ANetXi, ANet.IdentNiveau, ANet.IdentServicePrev, ANet.IdentAlignementPrev,
                                          AArticle, AErreur);
  AArticle.ListeCompositions.Vider();
  for (const TypeNetCompositionCoursPrev& stockee : ANet.ListeCompositions) {
    TypeCompositionCoursPrev composition{};
    composition.NombreCours = stockee.NombreCours;
    composition.DureeCours = TypeDuree{stockee.DureeCours};
    composition.Quinzaine = stockee.Quinzaine;
    composition.Dedoublement = stockee.Dedoublement;
    AArticle.ListeCompositions.Ajouter(composition);
  }
}

}  // namespace NetTableTrv_CoursPrevisionnel

void TNetCoursPrevisionnel::ConvertirDepuisNet(const TypeNetCoursPrevisionnel& ANet, TypeCoursPrevisionnel& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_CoursPrevisionnel::DepuisNet(this, ANet, AArticle, AErreur);
}

void TNetCoursPrevisionnel::ConvertirVersNet(const TypeCoursPrevisionnel& AArticle, TypeNetCoursPrevisionnel& ANet,
                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentNiveau = NumeroVersIdent(base->XiNiveau(), AArticle.NumeroNiveau, false, 0, false, AErreur, GetXi());
  ANet.IdentServicePrev =
      NumeroVersIdent(base->XiServicePrevisionnel(), AArticle.NumeroServicePrev, false, 0, false, AErreur, GetXi());
  ANet.IdentAlignementPrev = NumeroVersIdent(base->XiAlignementPrevisionnel(), AArticle.NumeroAlignementPrev, false, 0,
                                             false, AErreur, GetXi());
  ANet.ListeCompositions.SetLength(AArticle.ListeCompositions.Count());
  TypeNetCompositionCoursPrev* stockees = ANet.ListeCompositions.Modifiable();
  for (int32_t i = 0; i < AArticle.ListeCompositions.Count(); ++i) {
    const TypeCompositionCoursPrev composition = AArticle.ListeCompositions.Element(i);
    TypeNetCompositionCoursPrev stockee{};
    stockee.NombreCours = composition.NombreCours;
    stockee.DureeCours = composition.DureeCours.FValeur;
    stockee.Quinzaine = composition.Quinzaine;
    stockee.Dedoublement = composition.Dedoublement;
    stockees[i] = stockee;
  }
}

void TNetCoursPrevisionnelQELAvant2000::GetOptionsStockage(TypeOptionsStockage& AOptions) {
  TNetXiTrvTypeAncien::GetOptionsStockage(AOptions);
  AOptions.ParElement = true;
}

void TNetCoursPrevisionnelQELAvant2000::LireStockeParElement(IFormatter* AFormatter, void* AAdresseStocke) {
  auto& stocke = *static_cast<TypeNetCoursPrevisionnel*>(AAdresseStocke);
  int32_t nombre = 0;
  NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadInteger(nombre));
  if (nombre < 0) throw EReadError(LoadResString(rsErreurLectureFlux));
  NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadCardinal(stocke.Ident));
  NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadCardinal(stocke.IdentNiveau));
  NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadCardinal(stocke.IdentServicePrev));
  NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadCardinal(stocke.IdentAlignementPrev));
  // Each composition is read before it is kept, so that a count larger than
  // the file stops at the end of the data rather than allocating it all.
  stocke.ListeCompositions = TDynArrayNetCompositionCoursPrev();
  for (int32_t i = 0; i < nombre; ++i) {
    TypeNetCompositionCoursPrev composition{};
    uint32_t nombreCours = 0;
    double duree = 0;
    Boolean quinzaine, dedoublement;
    NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadCardinal(nombreCours));
    NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadDouble(duree));
    NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadBoolean(quinzaine));
    NetTableTrv_CoursPrevisionnelLu(AFormatter->ReadBoolean(dedoublement));
    composition.NombreCours = nombreCours;
    composition.DureeCours = duree;
    composition.Quinzaine = quinzaine;
    composition.Dedoublement = dedoublement;
    const int32_t longueur = stocke.ListeCompositions.Length();
    stocke.ListeCompositions.SetLength(longueur + 1);
    stocke.ListeCompositions.Modifiable()[longueur] = composition;
  }
}

void TNetCoursPrevisionnelQELAvant2000::ConvertirDepuisNet(const TypeNetCoursPrevisionnel& ANet,
                                                           TypeCoursPrevisionnel& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  NetTableTrv_CoursPrevisionnel::DepuisNet(this, ANet, AArticle, AErreur);
}

void TNetCoursPrevisionnelQELAvant1600::ConvertirDepuisNet(const TypeNetCoursPrevisionnelQELAvant1600& ANet,
                                                           TypeCoursPrevisionnel& AArticle, IPtr<IResultat>& AErreur,
                                                           uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_CoursPrevisionnelReferences(this, ANet.IdentNiveau, ANet.IdentServicePrev, ANet.IdentAlignementPrev,
                                          AArticle, AErreur);
  AArticle.ListeCompositions.Vider();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  for (size_t i = 0; i < 12; ++i) {
    const auto nombre =
        LireNonAligne<uint32_t>(octets + offsetof(TypeNetCoursPrevisionnelQELAvant1600, TableNombreCours) + 4 * i);
    if (nombre == 0) continue;
    TypeCompositionCoursPrev composition{};
    composition.NombreCours = nombre;
    composition.DureeCours = TypeDuree{
        LireNonAligne<double>(octets + offsetof(TypeNetCoursPrevisionnelQELAvant1600, TableDureeCours) + 8 * i)};
    composition.Quinzaine =
        LireNonAligne<uint32_t>(octets + offsetof(TypeNetCoursPrevisionnelQELAvant1600, TablePeriodeCours) + 4 * i) ==
        3;
    composition.Dedoublement =
        LireNonAligne<uint32_t>(octets + offsetof(TypeNetCoursPrevisionnelQELAvant1600, TableGenreDureeCours) +
                                4 * i) == 1;
    AArticle.ListeCompositions.Ajouter(composition);
  }
}

TNetXi* TInstanciateurCoursPrevisionnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetCoursPrevisionnel>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetCoursPrevisionnelQELAvant1600>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetCoursPrevisionnelQELAvant2000>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiCoursPrevisionnel::StaticClass(), u"COURSPREVISIONNEL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
