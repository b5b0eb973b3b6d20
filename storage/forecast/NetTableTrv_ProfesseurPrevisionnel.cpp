#include "storage/forecast/NetTableTrv_ProfesseurPrevisionnel.h"

#include <cstring>

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "datacore/NetBaseMonoFichier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"

MK_COPIES_STOCKEES(TypeNetProfesseurPrevisionnel, TypeProfesseurPrevisionnel);

MK_DEFINIR_CLASSE(TNetProfesseurPrevisionnel, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetProfesseurPrevisionnelQELAvant1600, TNetXiTrv, nullptr)

namespace NetTableTrv_ProfesseurPrevisionnelInterne {

template <class TTable>
TXiClientServeur_* Table(TNetXiTrv* ANetXi, TTable* (TBaseXiTrv::*AAcces)() const) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>((base->*AAcces)()) : nullptr;
}

void Lire(TNetXiTrv* ANetXi, const TypeNetProfesseurPrevisionnel& ANet, bool ADisciplineSansNomVide,
          TypeProfesseurPrevisionnel& AArticle, IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = ANet.Ident;
  AArticle.ProfDeLaDiscipline = ANet.ProfDeLaDiscipline;
  // Unaligned in the packed record: read by value.
  AArticle.Duree = LireNonAligne<TypeDuree>(reinterpret_cast<const uint8_t*>(&ANet) +
                                            offsetof(TypeNetProfesseurPrevisionnel, Duree));
  AArticle.EtatService = static_cast<TypeEtatServiceRepart>(ValeurEnumerationStockee(
      ANetXi, AErreur, ANet.EtatService, static_cast<uint8_t>(TypeEtatServiceRepart::EnEchecRepart) + 1,
      u"EtatService"));
  AArticle.CauseEchec = static_cast<TypeCauseEchecRepart>(ValeurEnumerationStockee(
      ANetXi, AErreur, ANet.CauseEchec, static_cast<uint8_t>(ceMaxClasseAtteintPourNiveau) + 1, u"CauseEchec"));
  AArticle.EstRattache = ANet.EstRattache;
  AArticle.Desactive = ANet.Desactive;
  AArticle.NumeroAlignementMatiere = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiAlignementMatierePrevisionnel),
                                                     ANet.IdentAlignementMatiere, false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfSouhaite = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiProfesseur), ANet.IdentProfSouhaite,
                                                false, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfPropose = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiProfesseur), ANet.IdentProfPropose, false,
                                               0, false, AErreur, proprietaire);
  const uint32_t discipline = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiDiscipline), ANet.IdentDiscipline, false,
                                              0, false, AErreur, proprietaire);
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  const bool sansNom = ADisciplineSansNomVide && discipline != 0 && base != nullptr &&
                       base->XiDiscipline() != nullptr && discipline == base->XiDiscipline()->GetDisciplineSansNom();
  AArticle.NumeroDiscipline = sansNom ? 0 : discipline;
}

}  // namespace NetTableTrv_ProfesseurPrevisionnelInterne

void TNetProfesseurPrevisionnel::ConvertirDepuisNet(const TypeNetProfesseurPrevisionnel& ANet,
                                                    TypeProfesseurPrevisionnel& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  AErreur.reset();
  NetTableTrv_ProfesseurPrevisionnelInterne::Lire(this, ANet, false, AArticle, AErreur);
}

void TNetProfesseurPrevisionnel::ConvertirVersNet(const TypeProfesseurPrevisionnel& AArticle,
                                                  TypeNetProfesseurPrevisionnel& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  using NetTableTrv_ProfesseurPrevisionnelInterne::Table;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  std::memcpy(reinterpret_cast<uint8_t*>(&ANet) + offsetof(TypeNetProfesseurPrevisionnel, Duree), &AArticle.Duree,
              sizeof(TypeDuree));
  ANet.EtatService = static_cast<uint8_t>(AArticle.EtatService);
  ANet.CauseEchec = static_cast<uint8_t>(AArticle.CauseEchec);
  ANet.IdentAlignementMatiere = NumeroVersIdent(Table(this, &TBaseXiTrv::XiAlignementMatierePrevisionnel),
                                                AArticle.NumeroAlignementMatiere, false, 0, false, AErreur, proprietaire);
  ANet.IdentProfSouhaite = NumeroVersIdent(Table(this, &TBaseXiTrv::XiProfesseur), AArticle.NumeroProfSouhaite, false,
                                           0, false, AErreur, proprietaire);
  ANet.IdentProfPropose = NumeroVersIdent(Table(this, &TBaseXiTrv::XiProfesseur), AArticle.NumeroProfPropose, false,
                                          0, false, AErreur, proprietaire);
  ANet.IdentDiscipline = NumeroVersIdent(Table(this, &TBaseXiTrv::XiDiscipline), AArticle.NumeroDiscipline, false, 0,
                                         false, AErreur, proprietaire);
}

void TNetProfesseurPrevisionnelQELAvant1600::ConvertirDepuisNet(const TypeNetProfesseurPrevisionnelQELAvant1600& ANet,
                                                                TypeProfesseurPrevisionnel& AArticle,
                                                                IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_ProfesseurPrevisionnelInterne::Lire(this, ANet, true, AArticle, AErreur);
}

TNetXi* TInstanciateurProfesseurPrevisionnel::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetProfesseurPrevisionnel>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetProfesseurPrevisionnelQELAvant1600>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiProfesseurPrevisionnel::StaticClass(), u"PROFESSEURPREVISIONNEL",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
