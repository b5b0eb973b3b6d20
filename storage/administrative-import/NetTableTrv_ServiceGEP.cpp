#include "storage/administrative-import/NetTableTrv_ServiceGEP.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "foundation/LectureNonAlignee.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

MK_COPIES_STOCKEES(TypeNetServiceGEP, TypeServiceGEP);

MK_DEFINIR_CLASSE(TNetServiceGEP, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetServiceGEPQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetServiceGEPQELAvant1600, TNetServiceGEPQELAvantTarvik, nullptr)

namespace NetTableTrv_ServiceGEPInterne {

template <class TTable>
TXiClientServeur_* Table(TNetXiTrv* ANetXi, TTable* (TBaseXiTrv::*AAcces)() const) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ANetXi->GetBaseXiTrv());
  return base != nullptr ? static_cast<TXiClientServeur_*>((base->*AAcces)()) : nullptr;
}

TXiClientServeur_* TableGroupe(TNetXiTrv* ANetXi, bool AEstUnGroupe) {
  return AEstUnGroupe ? Table(ANetXi, &TBaseXiTrv::XiGroupeGEP) : Table(ANetXi, &TBaseXiTrv::XiDivisionGEP);
}

// The fields every format holds alike, the texts given already read.
struct TypeChampsLus {
  uint32_t Ident;
  bool TypeGroupe;
  uint32_t IdentModalite, IdentMatiere, IdentProfesseur, IdentGroupe, IdentDiscipline;
  uint32_t DureeEnseignee, DureeEnseignementGroupe, DureeCoursPlaces, DureePonderee;
  uint8_t ModaliteDElection;
  bool Traite;
  uint32_t IdentEtablissement;
};

template <class TNet>
TypeChampsLus Champs(const TNet& ANet) {
  return {ANet.Ident,           ANet.TypeGroupe != 0,          ANet.IdentModalite,    ANet.IdentMatiere,
          ANet.IdentProfesseur, ANet.IdentGroupe,              ANet.IdentDiscipline,  ANet.DureeEnseignee,
          ANet.DureeEnseignementGroupe, ANet.DureeCoursPlaces, ANet.DureePonderee,    ANet.ModaliteDElection,
          ANet.Traite != 0,     ANet.IdentEtablissement};
}

void Lire(TNetXiTrv* ANetXi, const TypeChampsLus& A, TypeServiceGEP& AArticle, IPtr<IResultat>& AErreur) {
  TXiClientServeur_* proprietaire = ANetXi->GetXi();
  AArticle.Ident = A.Ident;
  AArticle.GenreGroupe = A.TypeGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
  AArticle.DureeEnseignee = A.DureeEnseignee;
  AArticle.DureeEnseignementGroupe = A.DureeEnseignementGroupe;
  AArticle.DureeCoursPlaces = A.DureeCoursPlaces;
  AArticle.DureePonderee = A.DureePonderee;
  AArticle.ModaliteDElection = static_cast<TypeModaliteDElection>(ValeurEnumerationStockee(
      ANetXi, AErreur, A.ModaliteDElection, static_cast<uint8_t>(TypeModaliteDElection::Extra) + 1,
      u"ModaliteDElection"));
  AArticle.Traite = A.Traite;
  AArticle.NumeroModalite =
      IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiModaliteGEP), A.IdentModalite, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroMatiere =
      IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiMatiereGEP), A.IdentMatiere, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroProfesseur = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiProfesseurGEP), A.IdentProfesseur, false,
                                              0, false, AErreur, proprietaire);
  AArticle.NumeroDiscipline = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiDisciplineGEP), A.IdentDiscipline, false,
                                              0, false, AErreur, proprietaire);
  AArticle.NumeroEtablissement = IdentVersNumero(Table(ANetXi, &TBaseXiTrv::XiEtablissementBase),
                                                 A.IdentEtablissement, true, 0, false, AErreur, proprietaire);
  AArticle.NumeroGroupe =
      IdentVersNumero(TableGroupe(ANetXi, A.TypeGroupe), A.IdentGroupe, true, 0, false, AErreur, proprietaire);
}

}  // namespace NetTableTrv_ServiceGEPInterne

void TNetServiceGEP::ConvertirDepuisNet(const TypeNetServiceGEP& ANet, TypeServiceGEP& AArticle,
                                        IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  NetTableTrv_ServiceGEPInterne::Lire(this, NetTableTrv_ServiceGEPInterne::Champs(ANet), AArticle, AErreur);
}

void TNetServiceGEP::ConvertirVersNet(const TypeServiceGEP& AArticle, TypeNetServiceGEP& ANet,
                                      IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  using namespace NetTableTrv_ServiceGEPInterne;
  AErreur.reset();
  TXiClientServeur_* proprietaire = GetXi();
  const bool estUnGroupe = AArticle.GenreGroupe == EstUnGroupeGEP;
  CopierChampsVersNet(AArticle, ANet);
  ANet.TypeGroupe = estUnGroupe;
  ANet.ModaliteDElection = static_cast<uint8_t>(AArticle.ModaliteDElection);
  ANet.IdentModalite = NumeroVersIdent(Table(this, &TBaseXiTrv::XiModaliteGEP), AArticle.NumeroModalite, true, 0,
                                       false, AErreur, proprietaire);
  ANet.IdentMatiere = NumeroVersIdent(Table(this, &TBaseXiTrv::XiMatiereGEP), AArticle.NumeroMatiere, true, 0, false,
                                      AErreur, proprietaire);
  ANet.IdentProfesseur = NumeroVersIdent(Table(this, &TBaseXiTrv::XiProfesseurGEP), AArticle.NumeroProfesseur, false,
                                         0, false, AErreur, proprietaire);
  ANet.IdentDiscipline = NumeroVersIdent(Table(this, &TBaseXiTrv::XiDisciplineGEP), AArticle.NumeroDiscipline, false,
                                         0, false, AErreur, proprietaire);
  ANet.IdentEtablissement = NumeroVersIdent(Table(this, &TBaseXiTrv::XiEtablissementBase),
                                            AArticle.NumeroEtablissement, true, 0, false, AErreur, proprietaire);
  ANet.IdentGroupe =
      NumeroVersIdent(TableGroupe(this, estUnGroupe), AArticle.NumeroGroupe, true, 0, false, AErreur, proprietaire);
}

void TNetServiceGEPQELAvantTarvik::ConvertirDepuisNet(const TypeNetServiceGEPQELAvantTarvik& ANet,
                                                      TypeServiceGEP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_ServiceGEPInterne;
  AErreur.reset();
  const auto* octets = reinterpret_cast<const uint8_t*>(&ANet);
  // A length beyond the capacity raises: the record is damaged.
  AArticle.Matricule =
      LireNonAligne<TypeChaineCourte5>(octets + offsetof(TypeNetServiceGEPQELAvantTarvik, Matricule)).EnChaine();
  AArticle.NumeroAgent =
      LireNonAligne<TypeChaineCourte10>(octets + offsetof(TypeNetServiceGEPQELAvantTarvik, NumeroAgent)).EnChaine();
  TypeChampsLus champs = Champs(ANet);
  champs.IdentEtablissement = IdentEtablissementActuel(champs.IdentEtablissement);
  Lire(this, champs, AArticle, AErreur);
}

uint32_t TNetServiceGEPQELAvantTarvik::IdentEtablissementActuel(uint32_t AIdentStocke) { return AIdentStocke; }

uint32_t TNetServiceGEPQELAvant1600::IdentEtablissementActuel(uint32_t AIdentStocke) {
  return ConvertisseursNetXiTrv::Translater(this, u"SuppressionEtablissementQELAvantTarvik", AIdentStocke);
}

TNetXi* TInstanciateurServiceGEP::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetServiceGEP>(),
                    {FormatAncien(PMK_QEL, {16}, ClasseNetXi<TNetServiceGEPQELAvant1600>()),
                     FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetServiceGEPQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(dynamic_cast<TNetBaseMonoFichier*>(ANetBase), classe,
                                     TXiServiceGEP::StaticClass(), u"SERVICEGEP",
                                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
