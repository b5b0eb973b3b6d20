#include "link/GestionnaireTelechargementFichierExterne.h"

#include "link/OrdreTelechargementFichierExterne.h"
#include "link/RessourcesLien.h"
#include "platform/Exceptions.h"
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
    TOrdreTelechargementFichierExterne ordre;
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
  FEtat = FStream->GetSize() == FFichierExterne.Taille ? ET_Termine : ET_PretPourBoutSuivant;
}
