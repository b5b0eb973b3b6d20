#include "link/GestionnaireTelechargementFichierExterne.h"

#include "link/OrdreTelechargementFichierExterne.h"
#include "link/RessourcesLien.h"
#include "foundation/Hachage.h"
#include "platform/Chaines.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "shell/I_JournalEvenements.h"

MK_DEFINIR_CLASSE(TGestionnaireTelechargementFichierExterne, TObject, nullptr)

namespace {
// One minute, in days.
constexpr double cGestionnaireTelechargementDelaiAttente = 1.0 / 1440.0;
}  // namespace

TGestionnaireTelechargementFichierExterne::TGestionnaireTelechargementFichierExterne(
    TXiFichierExterne* ATableFichiersExternes, uint32_t ARangBase, IJournalEvenements* AJournal)
    : FStream(std::make_unique<TFluxSerialisable>()),
      FTableFichiersExternes(ATableFichiersExternes),
      FRangBase(ARangBase),
      FJournalEvenements(AJournal) {}

TGestionnaireTelechargementFichierExterne::~TGestionnaireTelechargementFichierExterne() = default;

void TGestionnaireTelechargementFichierExterne::Reset() {
  FNumeroFichierExterne = 0;
  FFichierExterne = TypeFichierExterne{};
  FStream->Clear();
  FEtat = ET_Aucun;
  FDateDerniereRequete = 0;
  FGuidSession.clear();
  FMessageErreur.clear();
}

bool TGestionnaireTelechargementFichierExterne::EnAttenteDepuisTropLongtemps() const {
  return FEtat == ET_EnAttente && Now() - FDateDerniereRequete > cGestionnaireTelechargementDelaiAttente;
}

void TGestionnaireTelechargementFichierExterne::CommencerTelechargement(uint32_t ANumero, bool AFichierEntier) {
  TypeFichierExterne fichier{};
  if (FTableFichiersExternes == nullptr || !FTableFichiersExternes->ArticleExiste(ANumero)) return;
  FTableFichiersExternes->LireArticle(ANumero, fichier);
  FFichierExterne = fichier;
  FGuidSession = GUIDToString(NouveauGUID());
  FNumeroFichierExterne = ANumero;
  FTailleATelecharger = AFichierEntier ? FFichierExterne.Taille : cTailleBout;
  EnvoyerRequete();
}

void TGestionnaireTelechargementFichierExterne::TelechargerBoutSuivant() { EnvoyerRequete(); }

void TGestionnaireTelechargementFichierExterne::EnvoyerRequete() {
  FEtat = ET_EnAttente;
  try {
    TOrdreTelechargementFichierExterne ordre(false);
    ordre.RangBase = FRangBase;
    ordre.NumeroFichierExterne = FFichierExterne.Ident;
    ordre.GuidSession = FGuidSession;
    ordre.Position = FStream->GetSize();
    ordre.TailleDemandee = FTailleATelecharger;
    OrdreTelechargementFichierExterne::Envoyer(ordre);
    FDateDerniereRequete = Now();
  } catch (const Exception& e) {
    if (FJournalEvenements)
      FJournalEvenements->AjouterEvenement(u"TacheDeFond", LoadResString(rsLienNiveauAvertissement),
                                           LoadResString(rsLienExceptionSurOrdre), e.Message(), 1);
  }
}

void TGestionnaireTelechargementFichierExterne::NotificationArriveeFlux(TStream* AFlux) {
  FStream->SetPosition(FStream->GetSize());
  if (AFlux != nullptr) {
    AFlux->SetPosition(0);
    FStream->CopyFrom(*AFlux, AFlux->GetSize());
  }
  const int64_t recu = FStream->GetSize();
  if (recu < FFichierExterne.Taille) {
    FEtat = ET_PretPourBoutSuivant;
    return;
  }
  // Bytes beyond the announced size could never reach it: the download would
  // ask for more for ever. A complete file must also be the one the base
  // describes before anybody stores it.
  if (recu > FFichierExterne.Taille) {
    SignalerEchec(Format(LoadResString(rsLienTailleFichierExterneDepassee), {recu, FFichierExterne.Taille}));
    return;
  }
  FStream->SetPosition(0);
  const Chaine empreinte = Hachage::MD5EnHexa(Hachage::MD5Flux(*FStream));
  FStream->SetPosition(0);
  if (!SameText(empreinte, FFichierExterne.Checksum)) {
    SignalerEchec(Format(LoadResString(rsLienEmpreinteFichierExterneFausse), {empreinte, FFichierExterne.Checksum}));
    return;
  }
  FEtat = ET_Termine;
}

void TGestionnaireTelechargementFichierExterne::SignalerEchec(const Chaine& ATexte) {
  FEtat = ET_EnErreur;
  FMessageErreur = ATexte;
  if (FJournalEvenements)
    FJournalEvenements->AjouterEvenement(u"TacheDeFond", LoadResString(rsLienNiveauAvertissement),
                                         FFichierExterne.CheminRelatif, ATexte, 1);
}
