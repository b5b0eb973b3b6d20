#include "tables/settings/ParametresTrv_Propriete.h"

#include "foundation/Cryptage.h"

MK_DEFINIR_CLASSE(TParametresPropriete, TParametresBase, nullptr)

namespace {

// The topic published after every change of the identifier.
constexpr char16_t cSujetIdentificateur[] = u"PARIDENTIFICATEUR";

}  // namespace

bool TypeEnregistrementProprieteOp2::operator==(const TypeEnregistrementProprieteOp2& A) const {
  for (size_t i = 0; i < Drapeaux.size(); ++i)
    if (Drapeaux[i].Octet != A.Drapeaux[i].Octet) return false;
  return Cardinal1 == A.Cardinal1 && Entier1 == A.Entier1 && Entier2 == A.Entier2 && Cardinal2 == A.Cardinal2 &&
         Cardinal3 == A.Cardinal3;
}

TParametresPropriete::TParametresPropriete() { Initialiser(); }

void TParametresPropriete::Initialiser() {
  // 0 to 65534: a base identifier is never 65535.
  FIdentificateur = Cryptage::PrefixeAleatoire() % 65535;
  FNomBaseViramel.clear();
  FDateDerniereModification = 0;
  FDateDerniereMAJSMS = 0;
  FInfosOrigineClientServeur = TypeInfosOrigineClientServeur();
  FPeriodeDates = {};
  FEnregistrementOp2 = TypeEnregistrementProprieteOp2();
  FCarteIdentite.clear();
  FVolume = TypeVolumeBase();
}

void TParametresPropriete::ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) {
  switch (AOperation) {
    case cOperationIdentificateur:
      SetIdentificateur(AParametres.GetCardinal(u""));
      break;
    case cOperationIdentProfesseurProprietaire:
      SetIdentProfesseurProprietaire(AParametres.GetCardinal(u""));
      break;
    case cOperationNomBaseViramel:
      SetNomBaseViramel(AParametres.GetChaine(u""));
      break;
    case cOperationDateDerniereModification:
      SetDateDerniereModification(AParametres.GetDateTime(u""));
      break;
    case cOperationDateDerniereMAJSMS:
      SetDateDerniereMAJSMS(AParametres.GetDateTime(u""));
      break;
    case cOperationDateCNIL:
      SetDateCNIL(AParametres.GetDateTime(u""));
      break;
    case cOperationDateReceptCNIL:
      SetDateReceptCNIL(AParametres.GetDateTime(u""));
      break;
    default:
      // An operation of a newer program: nothing to do here.
      break;
  }
}

void TParametresPropriete::SetIdentificateur(uint32_t AValeur) {
  if (AValeur == FIdentificateur) return;
  ChangerCardinal(FIdentificateur, AValeur, cOperationIdentificateur);
  if (FPublisher != nullptr)
    FPublisher->NotifierParametreBase(this, cNotifApresModification, cSujetIdentificateur, &FIdentificateur);
}

void TParametresPropriete::SetIdentProfesseurProprietaire(uint32_t AValeur) {
  ChangerCardinal(FIdentProfesseurProprietaire, AValeur, cOperationIdentProfesseurProprietaire);
}

void TParametresPropriete::SetNomBaseViramel(const Chaine& AValeur) {
  ChangerChaine(FNomBaseViramel, AValeur, cOperationNomBaseViramel);
}

void TParametresPropriete::SetDateDerniereModification(TDateTime AValeur) {
  if (AValeur == FDateDerniereModification) return;
  AvantModification();
  FDateDerniereModification = AValeur;
}

void TParametresPropriete::SetDateDerniereMAJSMS(TDateTime AValeur) {
  if (AValeur == FDateDerniereMAJSMS) return;
  AvantModification();
  FDateDerniereMAJSMS = AValeur;
  if (SansEnregistrement()) return;
  EnregistrerOperation(cOperationDateDerniereMAJSMS, {CreerParametreDateTime(FDateDerniereMAJSMS, u"")}, false);
}

void TParametresPropriete::SetDateCNIL(TDateTime AValeur) { FDateCNIL = AValeur; }

void TParametresPropriete::SetDateReceptCNIL(TDateTime AValeur) { FDateReceptCNIL = AValeur; }

void TParametresPropriete::SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& AInfos) {
  FInfosOrigineClientServeur = AInfos;
}

void TParametresPropriete::SetPeriodeDates(TDateTime APremiereDate, TDateTime ASecondeDate) {
  if (APremiereDate == FPeriodeDates[0] && ASecondeDate == FPeriodeDates[1]) return;
  AvantModification();
  FPeriodeDates = {APremiereDate, ASecondeDate};
}

void TParametresPropriete::SetEnregistrementOp2(const TypeEnregistrementProprieteOp2& AValeur) {
  if (AValeur == FEnregistrementOp2) return;
  AvantModification();
  FEnregistrementOp2 = AValeur;
}

void TParametresPropriete::SetCarteIdentite(const Chaine& AValeur) {
  if (AValeur == FCarteIdentite) return;
  AvantModification();
  FCarteIdentite = AValeur;
}

void TParametresPropriete::SetVolume(const TypeVolumeBase& AValeur) {
  if (AValeur == FVolume) return;
  AvantModification();
  FVolume = AValeur;
}
