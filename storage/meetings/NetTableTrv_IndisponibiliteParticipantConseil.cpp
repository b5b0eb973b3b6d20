#include "storage/meetings/NetTableTrv_IndisponibiliteParticipantConseil.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseMonoFichier.h"
#include "platform/ErreursClasses.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

MK_COPIES_STOCKEES(TypeNetIndisponibiliteParticipantConseil, TypeIndisponibiliteParticipantConseil);

namespace {

// The table of the participants of a kind; nil for a kind above PC_Personnel.
TXiClientServeur_* NetTableTrvIndispoParticipantTable(TBaseXiTrv* ABase, uint8_t AGenre) {
  switch (AGenre) {
    case PC_Professeur: return ABase->XiProfesseur();
    case PC_Eleve: return ABase->XiEleve();
    case PC_Responsable: return ABase->XiResponsable();
    case PC_Personnel: return ABase->XiPersonnel();
    default: return nullptr;
  }
}

}  // namespace

MK_DEFINIR_CLASSE(TNetIndisponibiliteParticipantConseil, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetIndisponibiliteParticipantConseilQELAvantTarvik, TNetXiTrv, nullptr)

void TNetIndisponibiliteParticipantConseil::ConvertirDepuisNet(const TypeNetIndisponibiliteParticipantConseil& ANet,
                                                               TypeIndisponibiliteParticipantConseil& AArticle,
                                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroSession =
      IdentVersNumero(base->XiSessionConseil(), ANet.IdentSession, true, 0, false, AErreur, GetXi());
  TXiClientServeur_* table = NetTableTrvIndispoParticipantTable(base, ANet.GenreParticipant);
  if (table == nullptr) {
    // The in-memory field keeps only the four known kinds: an unknown one is
    // read as a teacher with no participant, and reported.
    AArticle.GenreParticipant = PC_Professeur;
    AArticle.NumeroParticipant = 0;
    AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageParticipantConseilInexistant));
    return;
  }
  AArticle.GenreParticipant = static_cast<TypeParticipantConseil>(ANet.GenreParticipant);
  AArticle.NumeroParticipant = IdentVersNumero(table, ANet.IdentParticipant, true, 0, false, AErreur, GetXi());
}

void TNetIndisponibiliteParticipantConseil::ConvertirVersNet(const TypeIndisponibiliteParticipantConseil& AArticle,
                                                             TypeNetIndisponibiliteParticipantConseil& ANet,
                                                             IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsVersNet(AArticle, ANet);
  ANet.GenreParticipant = static_cast<uint8_t>(AArticle.GenreParticipant);
  ANet.IdentSession =
      NumeroVersIdent(base->XiSessionConseil(), AArticle.NumeroSession, true, 0, false, AErreur, GetXi());
  TXiClientServeur_* table = NetTableTrvIndispoParticipantTable(base, ANet.GenreParticipant);
  if (table == nullptr) {
    ANet.IdentParticipant = 0;
    AjouterErreurConversionEcriture(AErreur, LoadResString(rsStockageParticipantConseilInexistant));
    return;
  }
  ANet.IdentParticipant = NumeroVersIdent(table, AArticle.NumeroParticipant, true, 0, false, AErreur, GetXi());
}

void TNetIndisponibiliteParticipantConseilQELAvantTarvik::ConvertirDepuisNet(
    const TypeNetIndisponibiliteParticipantConseilQELAvantTarvik& ANet, TypeIndisponibiliteParticipantConseil& AArticle,
    IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_IndisponibiliteParticipantConseil;
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.Ident = ANet.Ident;
  AArticle.PlaceDebut = ANet.PlaceDebut;
  AArticle.PlaceFin = ANet.PlaceFin;
  AArticle.NumeroSession =
      IdentVersNumero(base->XiSessionConseil(), ANet.IdentSession, true, 0, false, AErreur, GetXi());
  uint32_t numero = 0;
  switch (static_cast<TypeGenreParticipantConseilQELAvantTarvik>(ANet.GenreParticipant & 0x7F)) {
    case TypeGenreParticipantConseilQELAvantTarvik::pcProfesseurQELAvantTarvik:
      AArticle.GenreParticipant = PC_Professeur;
      numero = IdentVersNumero(base->XiProfesseur(), ANet.IdentParticipant, true, 0, false, AErreur, GetXi());
      break;
    case TypeGenreParticipantConseilQELAvantTarvik::pcPresidentQELAvantTarvik:
      // Council presidents became staff rows, made by the messages' tables.
      AArticle.GenreParticipant = PC_Personnel;
      numero = ConvertisseursNetXiTrv::Translater(this, cConvertisseurPresidentConseil, ANet.IdentParticipant);
      break;
    case TypeGenreParticipantConseilQELAvantTarvik::pcEleveQELAvantTarvik:
      AArticle.GenreParticipant = PC_Eleve;
      numero = IdentVersNumero(base->XiEleve(), ANet.IdentParticipant, true, 0, false, AErreur, GetXi());
      break;
    case TypeGenreParticipantConseilQELAvantTarvik::pcParentDEleveQELAvantTarvik:
      AArticle.GenreParticipant = PC_Responsable;
      numero = IdentVersNumero(base->XiResponsable(), ANet.IdentParticipant, true, 0, false, AErreur, GetXi());
      break;
    case TypeGenreParticipantConseilQELAvantTarvik::pcAutreQELAvantTarvik:
      AArticle.GenreParticipant = PC_Personnel;
      numero = ConvertisseursNetXiTrv::Translater(this, cConvertisseurAutreParticipantConseil, ANet.IdentParticipant);
      break;
    default:
      AArticle.GenreParticipant = PC_Professeur;
      numero = 0;
      break;
  }
  AArticle.NumeroParticipant = numero;
  if (numero == 0) AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageParticipantConseilInexistant));
}

TNetXi* TInstanciateurIndisponibiliteParticipantConseil::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetIndisponibiliteParticipantConseil>(),
                    {FormatAncien(PMK_QEL, {20}, ClasseNetXi<TNetIndisponibiliteParticipantConseilQELAvantTarvik>())});
  return EnregistrerFichierPrincipal(
      TranstyperObjet<TNetBaseMonoFichier>(ANetBase), classe, TXiIndisponibiliteParticipantConseil::StaticClass(),
      u"INDISPONIBILITEPARTICIPANTCONSEIL", VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}
