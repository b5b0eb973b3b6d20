#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <string>
#include <vector>

#include "foundation/ChaineUtil.h"
#include "foundation/DisqueVolumeInformations.h"
#include "http/AiguilleurHttp.h"
#include "http/FiltreFailleXSS.h"
#include "http/JetonsAleatoires.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/RessourcesServeurHttp.h"
#include "platform/FluxFichierSousRacine.h"
#include "platform/Format.h"
#include "platform/Texte.h"
#include "shell/I_Journal.h"
#include "shell/ListeJournauxHttp.h"

namespace {

// A value in a link's query: every byte of its UTF-8 form outside the
// unreserved characters as %XX, so that a plain name stays as it is.
Chaine EncoderPourLienJournal(const Chaine& ATexte) {
  static const char kHexa[] = "0123456789ABCDEF";
  Chaine resultat;
  for (unsigned char c : VersUtf8(ATexte)) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      resultat += static_cast<Char>(c);
    } else {
      resultat += u'%';
      resultat += static_cast<Char>(kHexa[c >> 4]);
      resultat += static_cast<Char>(kHexa[c & 15]);
    }
  }
  return resultat;
}

Chaine HtmlJournal(const Chaine& ATexte) { return TFiltreFailleXSS::HTMLEncode(ATexte); }

// The extension of the journal's files, with its dot.
Chaine ExtensionFichiersJournal(IAdministrationJournal& AJournal) {
  const Chaine modele = AJournal.GetNomFichier(u"_");
  const size_t separateur = modele.find_last_of(u"/\\");
  return modele.substr(separateur == Chaine::npos ? 1 : separateur + 2);
}

// The stamps of the journal's files: their names without the extension.
std::vector<Chaine> BasesFichiersJournal(IAdministrationJournal& AJournal) {
  const Chaine extension = ExtensionFichiersJournal(AJournal);
  std::vector<Chaine> bases;
  const TDynArray<Chaine> fichiers = AJournal.GetFichiers();
  for (int32_t i = 0; i < fichiers.Length(); ++i) {
    const Chaine& nom = fichiers[i];
    if (nom.size() >= extension.size() && nom.compare(nom.size() - extension.size(), extension.size(), extension) == 0)
      bases.push_back(nom.substr(0, nom.size() - extension.size()));
    else
      bases.push_back(nom);
  }
  return bases;
}

bool EstBaseFichierJournal(IAdministrationJournal& AJournal, const Chaine& ABase) {
  if (ABase.empty()) return false;
  for (const Chaine& base : BasesFichiersJournal(AJournal)) {
    if (base == ABase) return true;
  }
  return false;
}

Chaine ChampConsultation(TMkConnexionHttp& AConnexion, const Chaine& ANom) {
  Chaine valeur;
  AConnexion.LireChampFormulaire(ANom, false, valeur);
  return valeur;
}

// The POST entry of the page: the router's entries own their handler, so
// the page's handler, owned by its GET entry, is reached through this one.
class TRelaisPostConsultationJournal : public TTraitementRequeteHttp {
 public:
  explicit TRelaisPostConsultationJournal(TTraitementRequeteConsultationJournalHttp* APage) : FPage(APage) {}
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override {
    return FPage->Verifier(AConnexion, AFlag, AReponse);
  }
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override {
    FPage->ComposerReponse(AConnexion, AFlag, AReponse);
  }

 private:
  TTraitementRequeteConsultationJournalHttp* FPage;
};

}  // namespace

MK_DEFINIR_CLASSE(TTraitementRequeteConsultationJournalHttp, TTraitementRequeteHttpFichier, nullptr)

TTraitementRequeteConsultationJournalHttp::TTraitementRequeteConsultationJournalHttp(
    TListeJournauxHttp* AListeJournauxHttp, const Chaine& ARacine)
    : TTraitementRequeteHttpFichier(ARacine.empty() ? DisqueVolumeInformations::RepertoireApplication() : ARacine),
      FListeJournauxHttp(AListeJournauxHttp) {
  DefinirIpsAutorisees(u"127.0.0.1");
}

void TTraitementRequeteConsultationJournalHttp::Inscrire(TAiguilleurHttp& AAiguilleur, const Chaine& AUrl) {
  AAiguilleur.AjouterLienUrl(GRH_Get, AUrl, this);
  AAiguilleur.AjouterLienUrl(GRH_Post, AUrl, new TRelaisPostConsultationJournal(this));
}

Chaine TTraitementRequeteConsultationJournalHttp::TirerJetonPage(const Chaine& APage) {
  const TDateTime maintenant = Now();
  std::erase_if(FJetons, [maintenant](const TJetonPage& AJeton) { return AJeton.Echeance <= maintenant; });
  if (FJetons.size() >= kNombreJetonsMax) FJetons.erase(FJetons.begin(), FJetons.end() - (kNombreJetonsMax - 1));
  TJetonPage jeton{TirerJetonHexa(), APage, maintenant + kDureeJetonMinutes / (24.0 * 60.0)};
  FJetons.push_back(jeton);
  return jeton.Jeton;
}

bool TTraitementRequeteConsultationJournalHttp::ConsommerJetonPage(const Chaine& AJeton, const Chaine& APage) {
  if (AJeton.empty()) return false;
  // Every kept token is compared, each in constant time.
  auto trouve = FJetons.end();
  for (auto jeton = FJetons.begin(); jeton != FJetons.end(); ++jeton)
    if (JetonsEgaux(AJeton, jeton->Jeton)) trouve = jeton;
  if (trouve == FJetons.end()) return false;
  const bool valable = trouve->Page == APage && Now() < trouve->Echeance;
  FJetons.erase(trouve);
  return valable;
}

bool TTraitementRequeteConsultationJournalHttp::Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                         TReponseHttp& AReponse) {
  if (!TTraitementRequeteHttpFichier::Verifier(AConnexion, AFlag, AReponse)) return false;
  const std::optional<TIPAddress> adresse = AConnexion.AdresseClient();
  if (adresse && adresse->IsLoopback()) return true;
  // The journals hold personal data: from outside the machine, only the
  // console's administrator reads them.
  if (FVerificationAdministrateur) return FVerificationAdministrateur(AConnexion, AReponse);
  AReponse.Forbidden();
  return false;
}

void TTraitementRequeteConsultationJournalHttp::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag,
                                                                TReponseHttp& AReponse) {
  AFlag = hgWillSendMySelf;
  const Chaine chemin = AConnexion.Chemin;
  const Chaine nom = ChampConsultation(AConnexion, u"n");
  const IPtr<IAdministrationJournal> journal =
      nom.empty() || !FListeJournauxHttp ? IPtr<IAdministrationJournal>() : FListeJournauxHttp->GetJournal(nom);
  const Chaine action = ChampConsultation(AConnexion, u"a");
  const bool envoi = AConnexion.Methode == u"POST";
  if (!envoi && !action.empty()) {
    // Reading must change nothing.
    AReponse.MethodNotAllowed();
    return;
  }
  if (envoi) {
    // A change comes from the page that offers it: the list switches
    // journals, a journal's page deletes its files.
    if (action.empty() ||
        !ConsommerJetonPage(ChampConsultation(AConnexion, u"jeton"), action == u"effacer" ? nom : Chaine())) {
      AReponse.Forbidden();
      return;
    }
  }
  if (!action.empty() && journal && journal->GetAdministrable()) {
    if (action == u"activer" || action == u"desactiver") {
      journal->SetActif(action == u"activer");
      FListeJournauxHttp->Ecrire(nom);
    } else if (action == u"effacer") {
      const Chaine base = ChampConsultation(AConnexion, u"d");
      if (EstBaseFichierJournal(*journal, base)) journal->EffacerFichier(base);
    } else {
      AReponse.NotAcceptable();
      return;
    }
  }
  if (nom.empty() || (journal && !action.empty() && action != u"effacer")) {
    FNomCourant.clear();
    ListerJournaux(chemin, AReponse);
    return;
  }
  FNomCourant = nom;
  const Chaine base = ChampConsultation(AConnexion, u"d");
  if (!base.empty() && action != u"effacer") {
    TTraitementRequeteHttpFichier::ComposerReponse(AConnexion, AFlag, AReponse);
    AReponse.Charset = u"UTF-8";
    return;
  }
  ListerFichiers(chemin, nom, journal.get(), AReponse);
}

void TTraitementRequeteConsultationJournalHttp::ListerJournaux(const Chaine& AChemin, TReponseHttp& AReponse) {
  const TListeJournauxHttp::TypeListeAdminJournalHttp journaux =
      FListeJournauxHttp ? FListeJournauxHttp->GetListeJournaux() : TListeJournauxHttp::TypeListeAdminJournalHttp();
  if (journaux.empty()) {
    AReponse.Corps += LoadResString(rsConsultationAucunJournal);
    return;
  }
  const Chaine chemin = HtmlJournal(AChemin);
  AReponse.Corps += LoadResString(rsConsultationJournauxDisponibles);
  // One token for the page's forms, drawn only when it has some.
  Chaine jeton;
  for (const IPtr<IAdministrationJournal>& journal : journaux) {
    const Chaine nom = journal->GetNom();
    const Chaine lien = EncoderPourLienJournal(nom);
    const bool actif = journal->GetActif();
    Chaine ligne = Format(LoadResString(rsConsultationLienJournal), {chemin, lien, HtmlJournal(nom)});
    ligne += u" - " + LoadResString(actif ? rsConsultationJournalActive : rsConsultationJournalDesactive);
    if (journal->GetAdministrable()) {
      if (jeton.empty()) jeton = TirerJetonPage(Chaine());
      ligne += u" " + Format(LoadResString(actif ? rsConsultationCliquezDesactiver : rsConsultationCliquezActiver),
                             {chemin, HtmlJournal(nom), jeton});
    }
    AReponse.Corps += ligne + u"<BR>";
  }
}

void TTraitementRequeteConsultationJournalHttp::ListerFichiers(const Chaine& AChemin, const Chaine& ANom,
                                                               IAdministrationJournal* AJournal,
                                                               TReponseHttp& AReponse) {
  const Chaine chemin = HtmlJournal(AChemin);
  const Chaine lien = EncoderPourLienJournal(ANom);
  AReponse.Corps += Format(LoadResString(rsConsultationTitreJournal), {HtmlJournal(ANom)});
  bool aucun = true;
  if (AJournal) {
    const bool administrable = AJournal->GetAdministrable();
    Chaine jeton;
    for (const Chaine& base : BasesFichiersJournal(*AJournal)) {
      if (ChaineUtil::NomFichierAscii(base) != base) continue;
      aucun = false;
      const Chaine lienBase = EncoderPourLienJournal(base);
      AReponse.Corps += Format(LoadResString(rsConsultationLienFichier), {chemin, lien, lienBase, HtmlJournal(base)});
      if (!administrable) {
        AReponse.Corps += LoadResString(rsConsultationFinLienFichier);
        continue;
      }
      if (jeton.empty()) jeton = TirerJetonPage(ANom);
      AReponse.Corps +=
          Format(LoadResString(rsConsultationLienEffacer), {chemin, HtmlJournal(ANom), HtmlJournal(base), jeton});
    }
  }
  if (aucun) AReponse.Corps += LoadResString(rsConsultationAucunFichier);
  AReponse.Corps += Format(LoadResString(rsConsultationRevenir), {chemin});
}

Chaine TTraitementRequeteConsultationJournalHttp::GetNomFichier(TMkConnexionHttp& AConnexion) {
  if (!FListeJournauxHttp || FNomCourant.empty()) return Chaine();
  const IPtr<IAdministrationJournal> journal = FListeJournauxHttp->GetJournal(FNomCourant);
  if (!journal) return Chaine();
  const Chaine base = ChampConsultation(AConnexion, u"d");
  if (!EstBaseFichierJournal(*journal, base)) return Chaine();
  return journal->GetNomFichier(base);
}

Chaine TTraitementRequeteConsultationJournalHttp::TypeMimeDeLExtension(const Chaine&) {
  if (!FListeJournauxHttp || FNomCourant.empty()) return Chaine();
  const IPtr<IAdministrationJournal> journal = FListeJournauxHttp->GetJournal(FNomCourant);
  return journal ? journal->GetTypeMime() : Chaine();
}

std::unique_ptr<TFluxFichierSousRacine> TTraitementRequeteConsultationJournalHttp::OuvrirFichier(
    const Chaine& ANomFichier) {
  return TFluxFichierSousRacine::OuvrirSansLien(RacineDuFichier(ANomFichier), ANomFichier);
}
