#include "storage/people/NetTableTrv_RelationEleveResponsable.h"

#include "base/BaseXiTrv.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/people/NetTableTrv_Eleve.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_Responsable.h"

MK_COPIES_STOCKEES(TypeNetRelationEleveResponsable, TypeRelationEleveResponsable);
MK_COPIES_STOCKEES_LECTURE(TypeNetRelationEleveResponsableAvantTarvik, TypeRelationEleveResponsable);

MK_DEFINIR_CLASSE(TNetRelationEleveResponsable, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveResponsableAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetRelationEleveResponsableVlmAvant1200, TNetXiTrv, nullptr)

namespace {

// Registered by the guardians' instanciator.
constexpr char16_t kRelationEleveResponsableAccepteEMail[] = u"ResponsableAccepteEMailProf";

uint32_t NetTableTrv_RelationEleveResponsableEleve(TNetXiTrv* ANetXi, uint32_t AIdent, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return IdentVersNumero(base != nullptr ? base->XiEleve() : nullptr, AIdent, true, 0, false, AErreur, ANetXi->GetXi());
}

// The guardian (required) and the kinship (optional).
void NetTableTrv_RelationEleveResponsableResponsable(TNetXiTrv* ANetXi, uint32_t AIdentResponsable,
                                                     uint32_t AIdentLienParente, TypeRelationEleveResponsable& AArticle,
                                                     IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroResponsable = IdentVersNumero(base != nullptr ? base->XiResponsable() : nullptr, AIdentResponsable,
                                               true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroLienParente = IdentVersNumero(base != nullptr ? base->XiLienParente() : nullptr, AIdentLienParente,
                                               false, 0, false, AErreur, ANetXi->GetXi());
}

// The defaults of a new row, for the fields the old formats do not store.
void NetTableTrv_RelationEleveResponsableDefauts(TNetXiTrv* ANetXi, TypeRelationEleveResponsable& AArticle) {
  if (ANetXi->GetXi() != nullptr)
    ANetXi->GetXi()->InitialiserArticle(&AArticle);
  else
    AArticle = TypeRelationEleveResponsable{};
}

// The old products did not enforce one guardian per legal rank: a later
// link of the pupil with a rank already held loses its rank.
void NetTableTrv_RelationEleveResponsableRangLegal(TNetXiTrv* ANetXi, TypeRelationEleveResponsable& AArticle) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  if (base == nullptr || AArticle.ResponsableLegal == 0) return;
  if (base->XiRelationEleveResponsable()->NumeroRelationDeResponsableLegal(AArticle.NumeroEleve,
                                                                           AArticle.ResponsableLegal) != 0)
    AArticle.ResponsableLegal = 0;
}

}  // namespace

void TNetRelationEleveResponsable::ConvertirDepuisNet(const TypeNetRelationEleveResponsable& ANet,
                                                      TypeRelationEleveResponsable& AArticle, IPtr<IResultat>& AErreur,
                                                      uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = NetTableTrv_RelationEleveResponsableEleve(this, ANet.IdentEleve, AErreur);
  NetTableTrv_RelationEleveResponsableResponsable(this, ANet.IdentResponsable, ANet.IdentLienParente, AArticle,
                                                  AErreur);
}

void TNetRelationEleveResponsable::ConvertirVersNet(const TypeRelationEleveResponsable& AArticle,
                                                    TypeNetRelationEleveResponsable& ANet, IPtr<IResultat>& AErreur,
                                                    uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.IdentEleve = NumeroVersIdent(base != nullptr ? base->XiEleve() : nullptr, AArticle.NumeroEleve, true, 0, false,
                                    AErreur, GetXi());
  ANet.IdentResponsable = NumeroVersIdent(base != nullptr ? base->XiResponsable() : nullptr, AArticle.NumeroResponsable,
                                          true, 0, false, AErreur, GetXi());
  ANet.IdentLienParente = NumeroVersIdent(base != nullptr ? base->XiLienParente() : nullptr, AArticle.NumeroLienParente,
                                          false, 0, false, AErreur, GetXi());
}

void TNetRelationEleveResponsableAvantTarvik::ConvertirDepuisNet(const TypeNetRelationEleveResponsableAvantTarvik& ANet,
                                                                 TypeRelationEleveResponsable& AArticle,
                                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationEleveResponsableDefauts(this, AArticle);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroEleve = NetTableTrv_RelationEleveResponsableEleve(this, ANet.IdentEleve, AErreur);
  NetTableTrv_RelationEleveResponsableResponsable(this, ANet.IdentResponsable, ANet.IdentLienParente, AArticle,
                                                  AErreur);
  NetTableTrv_RelationEleveResponsableRangLegal(this, AArticle);
}

void TNetRelationEleveResponsableVlmAvant1200::ConvertirDepuisNet(
    const TypeNetRelationEleveResponsableVlmAvant1200& ANet, TypeRelationEleveResponsable& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableTrv_RelationEleveResponsableDefauts(this, AArticle);
  AArticle.Ident = ANet.Ident;
  AArticle.DestinataireBulletin = ANet.DestinataireBulletin;
  AArticle.DestinataireInfosEleve = ANet.DestinataireCourrier;
  AArticle.ResponsableLegal = ANet.ResponsableLegal;
  AArticle.AccesEspaceParents = ANet.AccesEspaceParents;
  // A pupil missing from the pupils' table may have gone to the history:
  // its own missing-reference report is not kept.
  IPtr<IResultat> erreurEleve;
  AArticle.NumeroEleve = NetTableTrv_RelationEleveResponsableEleve(this, ANet.IdentEleve, erreurEleve);
  NetTableTrv_RelationEleveResponsableResponsable(this, ANet.IdentResponsable, ANet.IdentLienParente, AArticle,
                                                  AErreur);
  if (AArticle.NumeroEleve == 0) {
    auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
        ConvertisseursNetXiTrv::Convertisseur(this, NetTableTrv_Eleve::cSeparationEleveHistorique));
    if (separation != nullptr && separation->TranslaterHistorique(ANet.IdentEleve).Historique) {
      // The pupil's history keeps its guardian; the link itself is not
      // loaded.
      TypeInfosEleveHistorique infos = separation->InfosEleve(ANet.IdentEleve);
      infos.NumeroResponsable = AArticle.NumeroResponsable;
      separation->ModifierInfosEleve(ANet.IdentEleve, infos);
      AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
      return;
    }
  }
  AArticle.DestinataireInfosProfesseur =
      ConvertisseursNetXiTrv::Translater(this, kRelationEleveResponsableAccepteEMail, ANet.IdentResponsable) != 0;
  if (TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this)) {
    try {
      IPtr<IServiceResponsable> service;
      ServiceTrv_Responsable::ServiceResponsable(base->Services(), service);
      service->ModifierDestinataireInfosGenerales(AArticle.NumeroResponsable, ANet.DestinataireCourrier);
    } catch (...) {
      // Old data must not stop the reading: the guardian keeps its previous
      // setting.
    }
  }
  NetTableTrv_RelationEleveResponsableRangLegal(this, AArticle);
}

TNetXi* TInstanciateurRelationEleveResponsable::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetRelationEleveResponsable>(),
                    {FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetRelationEleveResponsableVlmAvant1200>()),
                     FormatAncien(PMK_VIRAMEL, {20}, ClasseNetXi<TNetRelationEleveResponsableAvantTarvik>())});
  return Enregistrer(ANetBase, classe, TXiRelationEleveResponsable::StaticClass(), u"RELATIONELEVERESPONSABLE", u".REB",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {11, 0, 0, 0}));
}
