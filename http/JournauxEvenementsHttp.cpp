#include "http/JournauxEvenementsHttp.h"

#include <string>
#include <vector>

#include "http/EvenementsServeurHttp.h"
#include "http/FiltreFailleXSS.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "link/IPAddress.h"
#include "platform/Chaines.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"

namespace {

constexpr size_t kLongueurSeparateurTrace = 49;

Chaine HeureJournalHttp() { return FormatDateTime(FormatSettings().LongTimeFormat, Now()); }

// The tracking text as four script strings. The filter keeps double quotes
// and line ends: a text that is not exactly four plain strings (a user agent
// or a message holding a quote or a line break) would end the viewer's
// script element in error and hide the whole day, so its quotes become "?"
// and it is kept whole in the last string.
Chaine SuiviPourJournal(const Chaine& ASuivi) {
  static const Chaine kVide = u"\"\", \"\", \"\", \"\"";
  if (ASuivi.empty()) return kVide;
  Chaine suivi = TFiltreFailleXSS::FiltrerSuiviConnexionPourLog(ASuivi, u"?");
  for (Char& c : suivi) {
    if (c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f') c = u' ';
  }
  size_t guillemets = 0;
  for (Char c : suivi) guillemets += c == u'"';
  bool bienForme = guillemets == 8 && suivi.size() >= 2 && suivi.front() == u'"' && suivi.back() == u'"';
  for (size_t i = 1; bienForme && i + 1 < suivi.size(); ++i) {
    if (suivi[i] != u'"') continue;
    // Inner quotes go by pairs around ", ".
    bienForme = suivi.compare(i, 4, u"\", \"") == 0;
    i += 3;
  }
  if (bienForme) return suivi;
  for (Char& c : suivi) {
    if (c == u'"') c = u'?';
  }
  return u"\"\", \"\", \"\", \"" + suivi + u"\"";
}

Chaine AdresseJournalHttp(TMkConnexionHttp& AConnexion) {
  if (const std::optional<TIPAddress> adresse = AConnexion.AdresseClient()) return adresse->ToString();
  return TIPAddress::EnChaine(static_cast<int32_t>(AConnexion.AdresseDistante()));
}

bool EstEnteteSecret(ChaineVue ALigne, std::initializer_list<const char16_t*> ANoms) {
  const size_t deuxPoints = ALigne.find(u':');
  if (deuxPoints == ChaineVue::npos) return false;
  const Chaine nom = Trim(ALigne.substr(0, deuxPoints));
  for (const char16_t* secret : ANoms) {
    if (SameText(nom, secret)) return true;
  }
  return false;
}

// A header line with the value of a credential replaced by "***".
Chaine LigneEnteteMasquee(ChaineVue ALigne, std::initializer_list<const char16_t*> ANoms) {
  if (!EstEnteteSecret(ALigne, ANoms)) return Chaine(ALigne);
  return Chaine(ALigne.substr(0, ALigne.find(u':'))) + u": ***";
}

// Each line of a response head, credentials masked.
Chaine EnteteReponseMasquee(const Chaine& AEntete) {
  Chaine resultat;
  size_t debut = 0;
  while (debut < AEntete.size()) {
    size_t fin = AEntete.find(u"\r\n", debut);
    if (fin == Chaine::npos) fin = AEntete.size();
    resultat += LigneEnteteMasquee(ChaineVue(AEntete).substr(debut, fin - debut), {u"Set-Cookie"});
    if (fin < AEntete.size()) resultat += u"\r\n";
    debut = fin + 2;
  }
  return resultat;
}

// Bytes as characters, each byte of 128 or more as ".".
Chaine OctetsPourTrace(const uint8_t* AOctets, size_t ATaille) {
  Chaine texte;
  texte.reserve(ATaille);
  for (size_t i = 0; i < ATaille; ++i) texte += AOctets[i] >= 128 ? u'.' : static_cast<Char>(AOctets[i]);
  return texte;
}

// The whole content of a body stream, its position kept.
std::vector<uint8_t> ContenuFlux(TStream& AFlux) {
  const int64_t position = AFlux.GetPosition();
  AFlux.Seek(0, TSeekOrigin::soBeginning);
  std::vector<uint8_t> octets(static_cast<size_t>(AFlux.GetSize()));
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  AFlux.Seek(position, TSeekOrigin::soBeginning);
  return octets;
}

bool EstCheminTrace(const Chaine& AChemin) {
  ChaineVue chemin = AChemin;
  if (!chemin.empty() && chemin.front() == u'/') chemin.remove_prefix(1);
  return SameText(chemin, u"Trace");
}

}  // namespace

MK_DEFINIR_CLASSE(TLogHttpCommun, TJournalHttpHtml, nullptr)
MK_DEFINIR_CLASSE(TLogHttpCommunStats, TLogHttpCommun, nullptr)
MK_DEFINIR_CLASSE(TTraceHttpCommun, TJournalHttpCommun, nullptr)
MK_DEFINIR_CLASSE(TTraceHttpICS, TJournalHttpCommun, nullptr)

TLogHttpCommun::TLogHttpCommun(const Chaine& ANom, bool AAdministrable, int32_t ATailleMaxMo, const Chaine& AChemin)
    : TJournalHttpHtml(ANom, AAdministrable, ATailleMaxMo, AChemin) {}

bool TLogHttpCommun::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TLogHttpCommun, IJournalHttp>(this, AIID, AObj) ||
         TJournalHttpHtml::ChercherInterface(AIID, AObj);
}

bool TLogHttpCommun::Accepte(TEvenementHttp* AEvenement) {
  switch (AEvenement->Genre()) {
    case TypeGenreEvenementHttp::GEH_Activation:
    case TypeGenreEvenementHttp::GEH_ErreurActivation:
    case TypeGenreEvenementHttp::GEH_Desativation:
    case TypeGenreEvenementHttp::GEH_Reponse:
      return true;
    default:
      return false;
  }
}

Chaine TLogHttpCommun::LigneEvenement(TMkConnexionHttp& AConnexion, int32_t AStatut) {
  return Format(u"AjouterEvenement (\"%s\", \"%s (#%d)\", \"%s\", \"%s\", \"%d\", %s, \"%s\");",
                {HeureJournalHttp(), AdresseJournalHttp(AConnexion), AConnexion.NumeroConnexion,
                 TFiltreFailleXSS::AutoriserAlphabetique(AConnexion.Methode, u"?"),
                 TFiltreFailleXSS::FiltrerURIPourLog(AConnexion.Chemin, u"?"), AStatut,
                 SuiviPourJournal(AConnexion.SuiviConnexion),
                 TFiltreFailleXSS::FiltrerXForwardedForPourLog(AConnexion.XForwardedFor, u"?")});
}

void TLogHttpCommun::Enregistrer(TEvenementHttp* AEvenement) {
  if (AEvenement->Genre() != TypeGenreEvenementHttp::GEH_Reponse) return;
  auto* envoi = dynamic_cast<TEnvoiReponseHttp*>(AEvenement);
  if (!envoi || !envoi->FConnexion || !envoi->FReponse) return;
  EcrireSiActif(LigneEvenement(*envoi->FConnexion, envoi->FReponse->Statut));
  envoi->FConnexion->SuiviConnexion.clear();
}

TLogHttpCommunStats::TLogHttpCommunStats(const Chaine& ANom, bool AAdministrable, int32_t ATailleMaxMo,
                                         const Chaine& AChemin, const Chaine& ANomStatistiques)
    : TLogHttpCommun(ANom, AAdministrable, ATailleMaxMo, AChemin), FNomStatistiques(ANomStatistiques) {}

bool TLogHttpCommunStats::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TLogHttpCommunStats, IFournisseurLogStatistiques>(this, AIID, AObj) ||
         TLogHttpCommun::ChercherInterface(AIID, AObj);
}

Chaine TLogHttpCommunStats::GetNomFichierLogHier() { return GetNomFichierDuJour(Now() - 1.0); }

TTraceHttpCommun::TTraceHttpCommun(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable,
                                   int32_t ATailleMaxMo, const Chaine& AChemin)
    : TJournalHttpCommun(ANom, APrefixe, AAdministrable, ATailleMaxMo, AChemin) {}

bool TTraceHttpCommun::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TTraceHttpCommun, IJournalHttp>(this, AIID, AObj) ||
         TJournalHttpCommun::ChercherInterface(AIID, AObj);
}

bool TTraceHttpCommun::Accepte(TEvenementHttp* AEvenement) {
  switch (AEvenement->Genre()) {
    case TypeGenreEvenementHttp::GEH_EnteteRequete:
    case TypeGenreEvenementHttp::GEH_DonneesRequete:
    case TypeGenreEvenementHttp::GEH_Reponse:
      return true;
    default:
      return false;
  }
}

void TTraceHttpCommun::Enregistrer(TEvenementHttp* AEvenement) {
  auto* evenement = dynamic_cast<TEvenementConnexion*>(AEvenement);
  if (!evenement || !evenement->FConnexion) return;
  TMkConnexionHttp& connexion = *evenement->FConnexion;
  if (EstCheminTrace(connexion.Chemin)) return;
  switch (AEvenement->Genre()) {
    case TypeGenreEvenementHttp::GEH_EnteteRequete: {
      EcrireLigne(Format(u"%s (#%d), ", {HeureJournalHttp(), connexion.NumeroConnexion}) +
                  Chaine(kLongueurSeparateurTrace, u'<'));
      Chaine requete = connexion.Methode + u" " + connexion.Chemin;
      if (!connexion.Params.empty()) requete += u"?" + connexion.Params;
      EcrireLigne(requete + u" " + connexion.Version);
      for (const Chaine& ligne : connexion.LignesEntete)
        EcrireLigne(LigneEnteteMasquee(ligne, {u"Authorization", u"Proxy-Authorization", u"Cookie"}));
      break;
    }
    case TypeGenreEvenementHttp::GEH_DonneesRequete: {
      auto* donnees = dynamic_cast<TReceptionDonneesRequeteHttp*>(AEvenement);
      if (!donnees || !donnees->FPostedDataBuffer) return;
      TMemoryStream& flux = *donnees->FPostedDataBuffer;
      EcrireLigne(OctetsPourTrace(static_cast<const uint8_t*>(flux.Memory()), static_cast<size_t>(flux.GetSize())));
      break;
    }
    case TypeGenreEvenementHttp::GEH_Reponse: {
      auto* envoi = dynamic_cast<TEnvoiReponseHttp*>(AEvenement);
      if (!envoi || !envoi->FReponse) return;
      EcrireLigne(Format(u"%s (#%d), ", {HeureJournalHttp(), connexion.NumeroConnexion}) +
                  Chaine(kLongueurSeparateurTrace, u'>'));
      EcrireLigne(EnteteReponseMasquee(envoi->FEntete));
      if (TStream* corps = envoi->FReponse->GetCorpsStream()) {
        const std::vector<uint8_t> octets = ContenuFlux(*corps);
        Chaine texte = TEncoding::UTF8()->GetString(octets);
        for (Char& c : texte) {
          if (c > 127) c = u'.';
        }
        EcrireLigne(texte);
      } else {
        EcrireLigne(envoi->FReponse->Corps);
      }
      break;
    }
    default:
      break;
  }
}

TTraceHttpICS::TTraceHttpICS(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable, int32_t ATailleMaxMo,
                             const Chaine& AChemin)
    : TJournalHttpCommun(ANom, APrefixe, AAdministrable, ATailleMaxMo, AChemin) {}

bool TTraceHttpICS::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TTraceHttpICS, IJournalHttp>(this, AIID, AObj) ||
         TJournalHttpCommun::ChercherInterface(AIID, AObj);
}

bool TTraceHttpICS::Accepte(TEvenementHttp* AEvenement) {
  return AEvenement->Genre() == TypeGenreEvenementHttp::GEH_LogICS;
}

void TTraceHttpICS::Enregistrer(TEvenementHttp* AEvenement) {
  auto* ics = dynamic_cast<TEvenementICS*>(AEvenement);
  if (!ics) return;
  EcrireLigne(Format(u"%s : %s", {HeureJournalHttp(), ics->GetMessage()}));
}
