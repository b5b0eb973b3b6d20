#include "http/GestionnaireCacheFichiersExternes.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "foundation/CheminFichier.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Fichier.h"
#include "foundation/ObjRegistre.h"
#include "foundation/PublisherStd.h"
#include "http/MinuterieBoucle.h"
#include "http/RessourcesServeurHttp.h"
#include "link/GestionnaireTelechargementFichierExterne.h"
#include "link/RessourcesLien.h"
#include "link/TableInfosFichierATraiter.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "shell/ApplicationCommuneMorvane.h"
#include "shell/JournalEvenementsHTML.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TGestionnaireCacheFichiersExternes, TObjetInterfacable, nullptr)

namespace {

constexpr const char16_t* cCacheCategorieAnalyse = u"Analyse";
constexpr const char16_t* cCacheCategorieTacheDeFond = u"TacheDeFond";
// The busy query's kind for the link to the main server.
constexpr int32_t cCacheGenreOccupationLien = 2;

Chaine CacheNomFichierSansExtension(const Chaine& ANomFichierBase) {
  Chaine nom = ANomFichierBase;
  const size_t separateur = nom.find_last_of(u"/\\:");
  if (separateur != Chaine::npos) nom = nom.substr(separateur + 1);
  const size_t point = nom.rfind(u'.');
  if (point != Chaine::npos) nom.resize(point);
  return nom;
}

}  // namespace

int32_t TGestionnaireCacheFichiersExternes::NiveauCategorieJournal(const Chaine& AListe, const Chaine& ANom) {
  size_t debut = 0;
  while (debut <= AListe.size()) {
    size_t fin = AListe.find(u',', debut);
    if (fin == Chaine::npos) fin = AListe.size();
    const Chaine paire = AListe.substr(debut, fin - debut);
    const size_t egal = paire.find(u'=');
    if (egal != Chaine::npos && SameText(Trim(paire.substr(0, egal)), ANom)) {
      int32_t niveau = 0;
      return TryStrToInt(Trim(paire.substr(egal + 1)), niveau) ? niveau : 0;
    }
    debut = fin + 1;
  }
  return 0;
}

TGestionnaireCacheFichiersExternes::TGestionnaireCacheFichiersExternes(TBaseXi* ABaseXi)
    : TObjetInterfacable(false),
      FTable(dynamic_cast<TBaseXiTrv*>(ABaseXi) != nullptr ? static_cast<TBaseXiTrv*>(ABaseXi)->XiFichierExterne()
                                                           : nullptr),
      FBaseXi(ABaseXi),
      FFichiersATraiter(std::make_unique<TTableInfosFichierATraiter>()),
      FTimer(std::make_unique<TMinuterieBoucle>(std::chrono::milliseconds(1000), [this] { TraiterTimer(); })) {}

TGestionnaireCacheFichiersExternes::~TGestionnaireCacheFichiersExternes() = default;

bool TGestionnaireCacheFichiersExternes::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireCacheFichiersExternes, IGestionnaireCacheFichiersExternes>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TGestionnaireCacheFichiersExternes::TimerActif() const { return FTimer->Actif(); }

void TGestionnaireCacheFichiersExternes::CreerJournal(const Chaine& ANomFichierBase) {
  const Chaine valeur = ObjRegistre::LireSession(u"JournalCacheFichiersExternes");
  const int32_t niveauAnalyse = std::max(0, NiveauCategorieJournal(valeur, cCacheCategorieAnalyse));
  const int32_t niveauTacheDeFond = std::max(0, NiveauCategorieJournal(valeur, cCacheCategorieTacheDeFond));
  if (niveauAnalyse + niveauTacheDeFond <= 0) return;
  IPtr<IJournalEvenementsFichier> journal(
      new TJournalEvenementsHTML(Chaine(), u"JournalCache", CacheNomFichierSansExtension(ANomFichierBase), true));
  journal->AjouterCategorie(cCacheCategorieAnalyse, cCacheCategorieAnalyse, Chaine(), false,
                            static_cast<uint32_t>(std::max(niveauAnalyse, 2)), static_cast<uint32_t>(niveauAnalyse));
  journal->AjouterCategorie(cCacheCategorieTacheDeFond, cCacheCategorieTacheDeFond, Chaine(), false,
                            static_cast<uint32_t>(std::max(niveauTacheDeFond, 2)),
                            static_cast<uint32_t>(niveauTacheDeFond));
  FJournal = journal;
}

void TGestionnaireCacheFichiersExternes::Journaliser(const Chaine& ACategorie, bool AAvertissement,
                                                     const Chaine& AAction, const Chaine& ATexte) {
  if (!FJournal) return;
  FJournal->AjouterEvenement(ACategorie,
                             LoadResString(AAvertissement ? rsLienNiveauAvertissement : rsLienNiveauInformations),
                             AAction, ATexte, AAvertissement ? 1 : 2);
}

Chaine TGestionnaireCacheFichiersExternes::CheminJournal(uint32_t ANumero) {
  return FTable != nullptr ? FTable->GetChemin(ANumero, true) : Chaine();
}

bool TGestionnaireCacheFichiersExternes::TelechargementEnCours(uint32_t ANumero) const {
  return FTelechargement && FTelechargement->GetEtat() != ET_Aucun &&
         FTelechargement->GetNumeroFichierExterne() == ANumero;
}

void TGestionnaireCacheFichiersExternes::SupprimerFichierPhysique(uint32_t ANumero) {
  IPtr<IServiceFichierExterne> service;
  ServiceCP_FichierExterne::ServiceFichierExterne(FBaseXi->Services(), service);
  service->SupprimerFichierPhysique(ANumero);
}

void TGestionnaireCacheFichiersExternes::Demarrer(const Chaine& ANomFichierBase) {
  if (!FJournal) CreerJournal(ANomFichierBase);
  FFichiersATraiter->SetJournal(FJournal.get());
  FFichiersATraiter->SetTableFichiersExternes(FTable);
  FTelechargement.reset();
  FTelechargement = std::make_unique<TGestionnaireTelechargementFichierExterne>(
      FTable, static_cast<uint32_t>(std::max(FBaseXi->NumeroBase(), 0)), FJournal.get());
  FActif = FTable != nullptr && FTable->AvecGenresASynchroniser();
  if (FActif) {
    TypeListeCardinal genres;
    FTable->GetGenresAvecOption(OGFEX_ASynchroniser, genres);
    for (int32_t i = 0; i < genres.Count(); ++i) {
      TypeListeCardinal fichiers;
      FTable->GetFichiersDeGenre(genres.Element(i), fichiers);
      for (int32_t j = 0; j < fichiers.Count(); ++j) {
        uint32_t article = 0;
        TypeInfosFichierATraiter infos{};
        // Rows of a previous start stay as they are.
        if (!FFichiersATraiter->Chercher(fichiers.Element(j), article, infos))
          FFichiersATraiter->Ajouter(fichiers.Element(j), EFX_AAnalyser);
      }
    }
  }
  Journaliser(cCacheCategorieAnalyse, false, LoadResString(rsHttpDemarrage),
              Format(LoadResString(rsHttpFichiersExternesAAnalyser), {FFichiersATraiter->NbArticles()}));
  FTimer->SetActif(FActif);
}

void TGestionnaireCacheFichiersExternes::SurModificationFichierExterne(TPublisher*, TOpenArray<Chaine> ASuffixe,
                                                                       void* AData) {
  int32_t article = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(ASuffixe, article);
  if (!FActif || article <= 0 || FTable == nullptr) return;
  const auto numero = static_cast<uint32_t>(article);
  if (!FTable->EstASynchroniser(numero)) return;
  switch (operation) {
    case cNotifApresCreation:
      Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpCreationSurBroadcast), CheminJournal(numero));
      FFichiersATraiter->Ajouter(numero, EFX_ATransferer);
      break;
    case cNotifAvantModification: {
      if (AData == nullptr) return;
      const auto& nouveau = *static_cast<const TypeFichierExterne*>(AData);
      if (FTable->EstModifie(numero, nouveau)) {
        Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpMiseEnTelechargementSurBroadcast),
                    CheminJournal(numero));
        if (TelechargementEnCours(numero)) FTelechargement->Reset();
        FFichiersATraiter->AjouterOuChanger(numero, EFX_ATransferer);
        SupprimerFichierPhysique(numero);
      } else if (FTable->EstRenomme(numero, nouveau) && TFile::Exists(FTable->GetCheminComplet(numero))) {
        Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpRenommageSurBroadcast),
                    CheminJournal(numero));
        TypeFichierExterne ancien{};
        FTable->LireArticle(numero, ancien);
        IPtr<IServiceFichierExterne> service;
        ServiceCP_FichierExterne::ServiceFichierExterne(FBaseXi->Services(), service);
        service->RenommerFichierPhysique(ancien.CheminRelatif, nouveau.CheminRelatif, ancien.Genre);
      }
      break;
    }
    case cNotifAvantSuppression:
      Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpSuppressionSurBroadcast),
                  CheminJournal(numero));
      if (TelechargementEnCours(numero)) FTelechargement->Reset();
      FFichiersATraiter->SupprimerFichier(numero);
      SupprimerFichierPhysique(numero);
      break;
    default: break;
  }
}

void TGestionnaireCacheFichiersExternes::ArriveeFlux(uint32_t AIdentFichier, const Chaine& AGuidSession,
                                                     TypeCompteRenduActionFichierExterne ACompteRendu,
                                                     TFluxSerialisable* AFlux) {
  if (!FTelechargement || FTelechargement->GetEtat() == ET_Aucun ||
      FTelechargement->GetIdentFichierExterne() != AIdentFichier || FTelechargement->GetGuidSession() != AGuidSession)
    return;
  const uint32_t numero = FTelechargement->GetNumeroFichierExterne();
  switch (ACompteRendu) {
    case CRFEX_OK:
      Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpArriveeFlux),
                  Format(u"%s - %d", {CheminJournal(numero), AFlux != nullptr ? AFlux->GetSize() : 0}));
      FTelechargement->NotificationArriveeFlux(AFlux);
      return;
    case CRFEX_FichierInexistant:
    case CRFEX_FichierDesynchroniseBase: FFichiersATraiter->SignalerErreur(numero, true); break;
    default: FFichiersATraiter->SignalerErreur(numero, false); break;
  }
  Journaliser(cCacheCategorieTacheDeFond, true, LoadResString(rsHttpArriveeFluxEnErreur),
              Format(u"%s - %s",
                     {CheminJournal(numero), Chaine(TypeCompteRenduActionFichierExterne_NomsValeurs[ACompteRendu])}));
  FTelechargement->Reset();
}

void TGestionnaireCacheFichiersExternes::ChangerPriorite(uint32_t AFichier, uint32_t APriorite) {
  FFichiersATraiter->ChangerPriorite(AFichier, APriorite);
}

bool TGestionnaireCacheFichiersExternes::JournalActif() { return static_cast<bool>(FJournal); }

void TGestionnaireCacheFichiersExternes::AfficherJournal() {
  if (FJournal) FJournal->Afficher();
}

void TGestionnaireCacheFichiersExternes::EtapeTelechargement() {
  switch (FTelechargement->GetEtat()) {
    case ET_Aucun: {
      FTelechargement->Reset();
      uint32_t numero = 0;
      if (!FFichiersATraiter->ProchainATransferer(numero)) return;
      Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpDebutTelechargement), CheminJournal(numero));
      FTelechargement->CommencerTelechargement(numero, false);
      // A row whose file is no longer in the table would otherwise be taken
      // again at every tick and hold up the files behind it.
      if (FTelechargement->GetEtat() == ET_Aucun) FFichiersATraiter->SignalerErreur(numero, true);
      return;
    }
    case ET_EnAttente:
      if (FTelechargement->EnAttenteDepuisTropLongtemps()) {
        const uint32_t numero = FTelechargement->GetNumeroFichierExterne();
        Journaliser(cCacheCategorieTacheDeFond, true, LoadResString(rsHttpEnAttenteDepuisTropLongtemps),
                    CheminJournal(numero));
        FFichiersATraiter->SignalerErreur(numero, false);
        FTelechargement->Reset();
      }
      return;
    case ET_PretPourBoutSuivant:
      Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpTelechargementBoutSuivant),
                  CheminJournal(FTelechargement->GetNumeroFichierExterne()));
      FTelechargement->TelechargerBoutSuivant();
      return;
    case ET_Termine: {
      const uint32_t numero = FTelechargement->GetNumeroFichierExterne();
      try {
        IPtr<IServiceFichierExterne> service;
        ServiceCP_FichierExterne::ServiceFichierExterne(FBaseXi->Services(), service);
        FTelechargement->GetStream()->SetPosition(0);
        service->ModifierFichier(numero, FTelechargement->GetStream(), true);
        FFichiersATraiter->SupprimerFichier(numero);
        FTelechargement->Reset();
        Journaliser(cCacheCategorieTacheDeFond, false, LoadResString(rsHttpReceptionOk), CheminJournal(numero));
      } catch (const Exception& e) {
        Journaliser(cCacheCategorieTacheDeFond, true, LoadResString(rsHttpReceptionEnErreur),
                    CheminJournal(numero) + u" - " + e.Message());
        FFichiersATraiter->SignalerErreur(numero, false);
        FTelechargement->Reset();
      }
      return;
    }
    case ET_EnErreur: {
      // An overshoot or a wrong digest: nothing of it is stored, the file is
      // counted in error and fetched again later.
      const uint32_t numero = FTelechargement->GetNumeroFichierExterne();
      Journaliser(cCacheCategorieTacheDeFond, true, LoadResString(rsHttpReceptionEnErreur),
                  CheminJournal(numero) + u" - " + FTelechargement->GetMessageErreur());
      FFichiersATraiter->SignalerErreur(numero, false);
      FTelechargement->Reset();
      return;
    }
  }
}

void TGestionnaireCacheFichiersExternes::TraiterTimer() {
  // The application's busy query: the link to the main server is busy.
  auto* application = dynamic_cast<TApplicationCommuneMorvane*>(TInstanceApplicationMorvane::Instance());
  if (application != nullptr && application->EstOccupe(cCacheGenreOccupationLien)) return;
  if (!FTelechargement) return;
  try {
    EtapeTelechargement();
  } catch (const Exception& e) {
    // As for the files examined below: the failing download is counted and
    // the loop goes on.
    const uint32_t numero = FTelechargement->GetNumeroFichierExterne();
    Journaliser(cCacheCategorieTacheDeFond, true, LoadResString(rsHttpErreurTelechargement),
                CheminJournal(numero) + u" - " + e.Message());
    FFichiersATraiter->SignalerErreur(numero, false);
    FTelechargement->Reset();
  }
  TypeListeCardinal numeros;
  FFichiersATraiter->NumerosDansEtat(EFX_AAnalyser, cNombreAnalysesParTraitement, numeros);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    const uint32_t numero = numeros.Element(i);
    try {
      AnalyserFichier(numero);
    } catch (const Exception& e) {
      // The tick runs from the message loop: a failing file is counted and
      // the others go on.
      Journaliser(cCacheCategorieAnalyse, true, LoadResString(rsHttpErreurAnalyse),
                  CheminJournal(numero) + u" - " + e.Message());
      FFichiersATraiter->SignalerErreur(numero, false);
    }
  }
}

void TGestionnaireCacheFichiersExternes::AnalyserFichier(uint32_t ANumero) {
  bool present = false;
  if (!FTable->EstPresentEtSynchronise(ANumero, present)) {
    FFichiersATraiter->SignalerErreur(ANumero, false);
  } else if (present) {
    FFichiersATraiter->SupprimerFichier(ANumero);
    Journaliser(cCacheCategorieAnalyse, false, LoadResString(rsHttpFichierOk), CheminJournal(ANumero));
  } else {
    FFichiersATraiter->ChangerEtat(ANumero, EFX_ATransferer);
    Journaliser(cCacheCategorieAnalyse, false, LoadResString(rsHttpFichierATransferer), CheminJournal(ANumero));
    SupprimerFichierPhysique(ANumero);
  }
}
