#include "http/TraitementRequeteConsultationJournalHttp.h"

#include <string>
#include <vector>

#include "foundation/ChaineUtil.h"
#include "foundation/DisqueVolumeInformations.h"
#include "http/FiltreFailleXSS.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "http/RessourcesServeurHttp.h"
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

}  // namespace

MK_DEFINIR_CLASSE(TTraitementRequeteConsultationJournalHttp, TTraitementRequeteHttpFichier, nullptr)

TTraitementRequeteConsultationJournalHttp::TTraitementRequeteConsultationJournalHttp(
    TListeJournauxHttp* AListeJournauxHttp, const Chaine& ARacine)
    : TTraitementRequeteHttpFichier(ARacine.empty() ? DisqueVolumeInformations::RepertoireApplication() : ARacine),
      FListeJournauxHttp(AListeJournauxHttp) {
  DefinirIpsAutorisees(u"127.0.0.1");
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
  for (const IPtr<IAdministrationJournal>& journal : journaux) {
    const Chaine nom = journal->GetNom();
    const Chaine lien = EncoderPourLienJournal(nom);
    const bool actif = journal->GetActif();
    Chaine ligne = Format(LoadResString(rsConsultationLienJournal), {chemin, lien, HtmlJournal(nom)});
    ligne += u" - " + LoadResString(actif ? rsConsultationJournalActive : rsConsultationJournalDesactive);
    if (journal->GetAdministrable())
      ligne += u" " + Format(LoadResString(actif ? rsConsultationCliquezDesactiver : rsConsultationCliquezActiver),
                             {chemin, lien});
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
    for (const Chaine& base : BasesFichiersJournal(*AJournal)) {
      if (ChaineUtil::NomFichierAscii(base) != base) continue;
      aucun = false;
      const Chaine lienBase = EncoderPourLienJournal(base);
      AReponse.Corps += Format(LoadResString(rsConsultationLienFichier), {chemin, lien, lienBase, HtmlJournal(base)});
      AReponse.Corps += administrable ? Format(LoadResString(rsConsultationLienEffacer), {chemin, lien, lienBase})
                                      : LoadResString(rsConsultationFinLienFichier);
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
