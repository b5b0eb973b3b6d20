#include "web/BufferSaisieClientLeger.h"

#include "foundation/FluxSerialisable.h"
#include "link/DictionnaireFlux.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Flux.h"
#include "platform/ThreadPrincipal.h"
#include "shell/CustomJournal.h"
#include "web/TraitementReponseSaisie.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/JournalSaisie.h"
#include "web/SessionServie.h"

THttpBufferSaisieClientLeger::THttpBufferSaisieClientLeger(const Chaine& ADossierDocuments,
                                                           const TypeBornesDocumentsEnAttente& ABornes)
    : FDocuments(ADossierDocuments, ABornes) {}

THttpBufferSaisieClientLeger::~THttpBufferSaisieClientLeger() = default;

void THttpBufferSaisieClientLeger::SetSurEcriture(std::function<void()> ASurEcriture) {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  FSurEcriture = std::move(ASurEcriture);
}

bool THttpBufferSaisieClientLeger::GetEstVide() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  return FNumPremiereRequete == FNumProchaineRequete;
}

bool THttpBufferSaisieClientLeger::RequeteALire() { return !GetEstVide(); }

uint32_t THttpBufferSaisieClientLeger::GetNombreRequetes() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  if (FNumProchaineRequete < FNumPremiereRequete) return FNumProchaineRequete + kNombreRequetes - FNumPremiereRequete;
  return FNumProchaineRequete - FNumPremiereRequete;
}

std::vector<THttpBufferSaisieClientLeger::TypeSaisieRetenue> THttpBufferSaisieClientLeger::SaisiesRetenues() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  std::vector<TypeSaisieRetenue> saisies;
  for (uint32_t i = FNumPremiereRequete; i != FNumProchaineRequete; i = Suivant(i)) {
    const TypeEnregistrementRequeteHttp& requete = Requete(i);
    saisies.push_back({requete.RequeteId, requete.GenreSaisieClientLeger, requete.IDSaisieClientLeger,
                       requete.EtatRequeteHttp == ER_EnCoursDeTraitement});
  }
  return saisies;
}

bool THttpBufferSaisieClientLeger::GetEstPlein() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  return Suivant(FNumProchaineRequete) == FNumPremiereRequete;
}

bool THttpBufferSaisieClientLeger::GetEstSature() { return GetNombreRequetes() > kSeuilSaturation; }

bool THttpBufferSaisieClientLeger::GetEstArrete() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  return FEstArrete;
}

void THttpBufferSaisieClientLeger::Arreter() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  FEstArrete = true;
}

void THttpBufferSaisieClientLeger::Activer() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  FEstArrete = false;
}

TypeReponseEcritureRequete THttpBufferSaisieClientLeger::Refus() {
  if (GetEstPlein()) return RER_BufferPlein;
  if (GetEstSature()) return RER_BufferSature;
  if (GetEstArrete()) return RER_BufferArrete;
  return RER_OK;
}

void THttpBufferSaisieClientLeger::Tracer(const char16_t* AOperation, uint32_t AIndice, int64_t ATaille) {
  const TypeEnregistrementRequeteHttp& requete = Requete(AIndice);
  Chaine ligne = Chaine(AOperation) + u"> IdRequete : " + IntToStr(requete.RequeteId) + u"; IdSaisie : " +
                 requete.IDSaisieClientLeger + u"; Genre : " + IntToStr(requete.GenreSaisieClientLeger) + u";";
  if (ATaille >= 0) ligne += u" taille : " + IntToStr(ATaille) + u";";
  EcrireJournalSaisie(ligne);
}

TypeReponseEcritureRequete THttpBufferSaisieClientLeger::EcrireRequeteSaisie(
    uint32_t AGenre, const Chaine& AParametres, const Chaine& AIDSaisieClientLeger, uint32_t& ARequeteId,
    const IPtr<ITraitementReponseSaisie>& ATraitementReponse) {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  const TypeReponseEcritureRequete reponse = Refus();
  if (reponse != RER_OK) return reponse;
  // The slot is released whole (an earlier input's response object goes
  // with it) before it is filled.
  TypeEnregistrementRequeteHttp& requete = Requete(FNumProchaineRequete);
  requete = TypeEnregistrementRequeteHttp();
  ++FIdentRequete;
  requete.EtatRequeteHttp = ER_Enregistree;
  requete.RequeteId = FIdentRequete;
  requete.IDSaisieClientLeger = AIDSaisieClientLeger;
  requete.GenreSaisieClientLeger = AGenre;
  requete.Parametres = AParametres;
  requete.NumeroSession = NumeroSessionServie();
  requete.TraitementReponseSaisie =
      ATraitementReponse ? ATraitementReponse
                         : IPtr<ITraitementReponseSaisie>(static_cast<ITraitementReponseSaisie*>(new TTraitementReponseSaisie));
  Tracer(u"EcrireRequeteSaisie", FNumProchaineRequete, -1);
  ARequeteId = FIdentRequete;
  FNumProchaineRequete = Suivant(FNumProchaineRequete);
  if (FSurEcriture) FSurEcriture();
  return RER_OK;
}

TypeReponseEcritureRequete THttpBufferSaisieClientLeger::AjouterStream(const Chaine& AIDSaisieClientLeger,
                                                                       const Chaine& AIdentifiantFlux, TStream* AFlux,
                                                                       bool ADevientProprietaire,
                                                                       uint32_t ANumeroSession) {
  std::unique_ptr<TStream> flux(ADevientProprietaire ? AFlux : nullptr);
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  const TypeReponseEcritureRequete reponse = Refus();
  if (reponse != RER_OK) return reponse;
  if (!ADevientProprietaire) {
    flux = std::make_unique<TFluxSerialisable>();
    if (AFlux) {
      const int64_t position = AFlux->GetPosition();
      AFlux->SetPosition(0);
      flux->CopyFrom(*AFlux, AFlux->GetSize());
      AFlux->SetPosition(position);
    }
  }
  const int64_t taille = flux ? flux->GetSize() : 0;
  const auto refus = FDocuments.Ajouter(ANumeroSession, AIDSaisieClientLeger, AIdentifiantFlux, std::move(flux), Now());
  return JournaliserRefus(refus, ANumeroSession, AIDSaisieClientLeger, AIdentifiantFlux, taille) ==
                 TDocumentsSaisiesEnAttente::RD_Aucun
             ? RER_OK
             : RER_DocumentRefuse;
}

TDocumentsSaisiesEnAttente::TypeRefusDocument THttpBufferSaisieClientLeger::AccepterDocument(
    uint32_t ANumeroSession, const Chaine& AIDSaisieClientLeger, const Chaine& AIdentifiantFlux,
    std::unique_ptr<TStream>& AFlux) {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  const int64_t taille = AFlux ? AFlux->GetSize() : 0;
  return JournaliserRefus(FDocuments.Accepter(ANumeroSession, AIDSaisieClientLeger, AIdentifiantFlux, AFlux, Now()),
                          ANumeroSession, AIDSaisieClientLeger, AIdentifiantFlux, taille);
}

TDocumentsSaisiesEnAttente::TypeRefusDocument THttpBufferSaisieClientLeger::JournaliserRefus(
    TDocumentsSaisiesEnAttente::TypeRefusDocument ARefus, uint32_t ANumeroSession, const Chaine& AIDSaisie,
    const Chaine& AIdentifiantFlux, int64_t ATaille) {
  if (ARefus == TDocumentsSaisiesEnAttente::RD_Aucun) return ARefus;
  // An identifier too long for the store is too long for a journal line.
  const size_t longueur = FDocuments.Bornes().LongueurMaxIdentifiant;
  const auto identifiant = [longueur](const Chaine& AIdentifiant) {
    return AIdentifiant.size() <= longueur ? AIdentifiant : AIdentifiant.substr(0, longueur) + u"...";
  };
  EcrireJournalSaisie(u"AjouterStream> Refus : " + LibelleRefusDocument(ARefus) + u"; Session : " +
                      UIntToStr(ANumeroSession) + u"; IdSaisie : " + identifiant(AIDSaisie) + u"; IdFichier : " +
                      identifiant(AIdentifiantFlux) + u"; taille : " + IntToStr(ATaille) + u";");
  return ARefus;
}

void THttpBufferSaisieClientLeger::OublierSession(uint32_t ANumeroSession) {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  FDocuments.OublierSession(ANumeroSession);
  FDocuments.Purger(Now());
}

TDocumentsSaisiesEnAttente::TypeEtat THttpBufferSaisieClientLeger::EtatDocuments() {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  return FDocuments.Etat();
}

bool THttpBufferSaisieClientLeger::LireRequete(Chaine& AParametres, TDictionnaireFlux*& ADictionnaireFlux) {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  ADictionnaireFlux = nullptr;
  if (GetEstVide()) return false;
  TypeEnregistrementRequeteHttp& requete = Requete(FNumPremiereRequete);
  requete.EtatRequeteHttp = ER_EnCoursDeTraitement;
  AParametres = requete.Parametres;
  ADictionnaireFlux = FDocuments.Prendre(requete.NumeroSession, requete.IDSaisieClientLeger);
  const int64_t taille = ADictionnaireFlux ? ADictionnaireFlux->TailleTotale() : 0;
  Tracer(u"LireRequete", FNumPremiereRequete, taille > 0 ? taille : -1);
  return true;
}

void THttpBufferSaisieClientLeger::SupprimerRequete(const IPtr<IResultat>& AResultat) {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  try {
    if (GetEstVide()) return;
    TypeEnregistrementRequeteHttp& requete = Requete(FNumPremiereRequete);
    Tracer(u"SupprimerRequete", FNumPremiereRequete, -1);
    FDocuments.Retirer(requete.NumeroSession, requete.IDSaisieClientLeger);
    requete.Parametres.clear();
    requete.IDSaisieClientLeger.clear();
    if (requete.TraitementReponseSaisie) requete.TraitementReponseSaisie->SetResultatSaisie(AResultat);
    FNumPremiereRequete = Suivant(FNumPremiereRequete);
  } catch (...) {
    // Removal runs on the input thread, whose pass must go on: a failing
    // response object costs only that input's answer.
  }
}

bool THttpBufferSaisieClientLeger::UneRequeteSaisiesEstEnAttente(uint32_t ARequeteId, uint32_t& APosition,
                                                                 bool& AEnCours,
                                                                 IPtr<ITraitementReponseSaisie>& ATraitementReponse) {
  std::lock_guard<std::recursive_mutex> verrou(FCriticalSection);
  ATraitementReponse.reset();
  APosition = 1;
  AEnCours = false;
  for (uint32_t i = FNumPremiereRequete; i != FNumProchaineRequete; i = Suivant(i)) {
    const TypeEnregistrementRequeteHttp& requete = Requete(i);
    if (requete.RequeteId == ARequeteId) {
      AEnCours = requete.EtatRequeteHttp == ER_EnCoursDeTraitement;
      return true;
    }
    ++APosition;
  }
  for (TypeEnregistrementRequeteHttp& requete : FRequetesHttp) {
    if (requete.RequeteId == ARequeteId && requete.TraitementReponseSaisie) {
      ATraitementReponse = std::move(requete.TraitementReponseSaisie);
      requete.TraitementReponseSaisie.reset();
      break;
    }
  }
  return false;
}

bool RepondreRefusSaisie(TypeReponseEcritureRequete ACode, const Chaine& AIDSaisieClientLeger, uint32_t AGenre,
                         const IXMLNode& AReponse) {
  if (ACode == RER_OK) return false;
  const Chaine raison = ACode == RER_BufferArrete
                            ? Chaine(u"La publication est arrêtée : votre saisie n'a pas été enregistrée.")
                            : Chaine(u"Le serveur est occupé : votre saisie n'a pas été enregistrée, "
                                     u"veuillez la renouveler dans quelques instants.");
  EcrireJournalSaisie(u"EcrireRequeteSaisie> Refus : " + raison + u"; IdSaisie : " + AIDSaisieClientLeger +
                      u"; Genre : " + IntToStr(AGenre) + u";");
  if (AReponse) {
    const TXmlUtilitaireProduit xml;
    xml.CreerNoeud(xml.CreerNoeud(AReponse, u"MessageErreur", -1, ChaineVue()), u"Detail", -1, raison);
  }
  return true;
}
