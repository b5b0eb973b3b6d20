#include "storage/timetable/NetTableTrv_RelationCoursRessource.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "platform/Ressources.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Ponderation.h"

MK_COPIES_STOCKEES(TypeNetRelationCoursRessource, TypeRelationCoursRessource);

MK_DEFINIR_CLASSE(TNetRelationCoursRessource, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationCoursRessourceQELAvant16_0_3, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationCoursRessourceQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationCoursProfesseurVLMAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationCoursProfesseurVLMAvant11_0_0, TNetRelationCoursProfesseurVLMAvant20_0_0, nullptr)

namespace NetTableTrv_RelationCoursRessourceInterne {

constexpr uint8_t kDernierGenre = static_cast<uint8_t>(TypeGenreRessource::Salle);

template <class TTable>
TXiClientServeur_* Table(TNetXiTrv* ANetXi, TTable* (TBaseXiTrv::*AAcces)() const) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? static_cast<TXiClientServeur_*>((base->*AAcces)()) : nullptr;
}

TXiClientServeur_* TableDeGenre(TNetXiTrv* ANetXi, TypeGenreRessource AGenre) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return base != nullptr ? base->GetTableDeGenreRessource(AGenre) : nullptr;
}

// The fields that the current record and the timetable records share, the
// group name given as text.
void Lire(TNetXiTrv* ANetXi, uint32_t AIdent, uint32_t AIdentCours, uint32_t AIdentRessource, uint8_t AGenre,
          const Chaine& ANomGroupe, const TypeDomaine& ADomaine, uint32_t AIdentAlternance, uint32_t AIdentPonderation,
          uint32_t AIdentMatiere, bool AObligatoire, TypeRelationCoursRessource& AArticle, IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AErreur.reset();
  AArticle.Ident = AIdent;
  AArticle.NumeroCours =
      IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiCours), AIdentCours, true, 0, false, AErreur, proprietaire);
  // The stored kind is kept even when it names no resource table.
  AArticle.GenreRessource = static_cast<TypeGenreRessource>(AGenre);
  if (AGenre > kDernierGenre) {
    AArticle.NumeroRessource = 0;
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageRelationCoursRessourceGenreInvalide));
  } else {
    AArticle.NumeroRessource = IdentVersNumero(TableDeGenre(ANetXi, AArticle.GenreRessource), AIdentRessource, true, 0,
                                               false, AErreur, proprietaire);
  }
  AArticle.NomGroupe = ANomGroupe;
  AArticle.DomaineRelation = ADomaine;
  AArticle.NumeroAlternance = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiAlternance), AIdentAlternance, true, 0,
                                              false, AErreur, proprietaire);
  AArticle.NumeroPonderation = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiPonderation), AIdentPonderation, false, 0,
                                               false, AErreur, proprietaire);
  AArticle.NumeroMatiere =
      IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiMatiere), AIdentMatiere, true, 0, false, AErreur, proprietaire);
  AArticle.RessourceObligatoire = AObligatoire;
}

template <class TStocke>
void LireQEL(TNetXiTrv* ANetXi, const TStocke& ANet, TypeRelationCoursRessource& AArticle, IPtr<IResultat>& AErreur) {
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  const Chaine nomGroupe = LireNonAligne<TypeChaineCourte16>(octets + offsetof(TStocke, NomGroupe)).EnChaine();
  const TypeDomaine domaine = ANet.DomaineRelation;
  Lire(ANetXi, ANet.Ident, ANet.IdentCours, ANet.IdentRessource, ANet.GenreRessource, nomGroupe, domaine,
       ANet.IdentAlternance, ANet.IdentPonderation, ANet.IdentMatiere, ANet.RessourceObligatoire, AArticle, AErreur);
}

}  // namespace NetTableTrv_RelationCoursRessourceInterne

void TNetRelationCoursRessource::ConvertirDepuisNet(const TypeNetRelationCoursRessource& ANet,
                                                    TypeRelationCoursRessource& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t) {
  NetTableTrv_RelationCoursRessourceInterne::Lire(
      this, ANet.Ident, ANet.IdentCours, ANet.IdentRessource, ANet.GenreRessource, ANet.NomGroupe, ANet.DomaineRelation,
      ANet.IdentAlternance, ANet.IdentPonderation, ANet.IdentMatiere, ANet.RessourceObligatoire, AArticle, AErreur);
}

void TNetRelationCoursRessource::ConvertirVersNet(const TypeRelationCoursRessource& AArticle,
                                                  TypeNetRelationCoursRessource& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t) {
  using namespace NetTableTrv_RelationCoursRessourceInterne;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentCours =
      NumeroVersIdent(Table(this, &TBaseXiTrv::XiCours), AArticle.NumeroCours, true, 0, false, AErreur, proprietaire);
  ANet.GenreRessource = static_cast<uint8_t>(AArticle.GenreRessource);
  if (ANet.GenreRessource > kDernierGenre) {
    // No table to translate the resource in: written as no resource.
    ANet.IdentRessource = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageRessourceInexistante));
  } else {
    ANet.IdentRessource = NumeroVersIdent(TableDeGenre(this, AArticle.GenreRessource), AArticle.NumeroRessource, true,
                                          0, false, AErreur, proprietaire);
  }
  ANet.IdentAlternance = NumeroVersIdent(Table(this, &TBaseXiTrv::XiAlternance), AArticle.NumeroAlternance, true, 0,
                                         false, AErreur, proprietaire);
  ANet.IdentPonderation = NumeroVersIdent(Table(this, &TBaseXiTrv::XiPonderation), AArticle.NumeroPonderation, false, 0,
                                          false, AErreur, proprietaire);
  ANet.IdentMatiere = NumeroVersIdent(Table(this, &TBaseXiTrv::XiMatiere), AArticle.NumeroMatiere, true, 0, false,
                                      AErreur, proprietaire);
}

void TNetRelationCoursRessourceQELAvant16_0_3::ConvertirDepuisNet(
    const TypeNetRelationCoursRessourceQELAvant16_0_3& ANet, TypeRelationCoursRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  NetTableTrv_RelationCoursRessourceInterne::LireQEL(this, ANet, AArticle, AErreur);
}

void TNetRelationCoursRessourceQELAvant20_0_0::ConvertirDepuisNet(
    const TypeNetRelationCoursRessourceQELAvant20_0_0& ANet, TypeRelationCoursRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationCoursRessourceInterne;
  LireQEL(this, ANet, AArticle, AErreur);
  const uint32_t identProprietaire = ANet.IdentProfesseurProprietaire;
  if (identProprietaire == 0) return;
  // Absent in the base: nobody to give the right to, and nothing reported.
  IPtr<IResultat> ignoree;
  const uint32_t numeroProfesseur =
      IdentVersNumero(Table(this, &TBaseXiTrv::XiProfesseur), identProprietaire, false, 0, true, ignoree, GetXi());
  if (numeroProfesseur == 0) return;
  try {
    TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
    IPtr<IServicePrecisionDroit> service;
    ServiceTrv_PrecisionDroit::ServicePrecisionDroit(base != nullptr ? base->Services() : nullptr, service);
    uint32_t numero = 0;
    service->Creer(GPD_SuppressionCours, TypePrecisionDroitPour{GPDP_Professeur, numeroProfesseur},
                   TypePrecisionDroitSur{GPDS_Cours, AArticle.NumeroCours}, numero);
  } catch (const Exception&) {
    // The resource is read whatever becomes of the right.
  }
}

void TNetRelationCoursProfesseurVLMAvant20_0_0::ConvertirDepuisNet(
    const TypeNetRelationCoursProfesseurVLMAvant20_0_0& ANet, TypeRelationCoursRessource& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_RelationCoursRessourceInterne;
  AErreur.reset();
  AArticle.Ident = ANet.Ident;
  AArticle.NumeroCours =
      IdentVersNumero(Table(this, &TBaseXiTrv::XiCours), ANet.IdentCours, true, 0, false, AErreur, GetXi());
  AArticle.GenreRessource = TypeGenreRessource::Professeur;
  AArticle.NumeroRessource =
      IdentVersNumero(Table(this, &TBaseXiTrv::XiProfesseur), ANet.IdentProfesseur, true, 0, false, AErreur, GetXi());
}

TNetXi* TInstanciateurRelationCoursRessource::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationCoursRessource>(),
                    {FormatAncien(PMK_QEL, {16, 0, 3}, ClasseNetXi<TNetRelationCoursRessourceQELAvant16_0_3>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetRelationCoursRessourceQELAvant20_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetRelationCoursProfesseurVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationCoursProfesseurVLMAvant20_0_0>())});
  return Enregistrer(ANetBase, classe, TXiRelationCoursRessource::StaticClass(), u"RELATIONCOURSRESSOURCE", u".RCP",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {9, 0, 0, 0}));
}
