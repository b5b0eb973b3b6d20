#include "shell/JournalHttpCommun.h"

#include <cstdint>

#include "foundation/Formatter.h"
#include "platform/Encodage.h"
#include "platform/Chaines.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/ParametresFormat.h"

namespace {

constexpr char16_t kFinLigneJournal[] = u"\r\n";

}  // namespace

MK_DEFINIR_CLASSE(TJournalHttpCommun, TCustomJournal, nullptr)
MK_DEFINIR_CLASSE(TJournalHttpXml, TJournalHttpCommun, nullptr)
MK_DEFINIR_CLASSE(TJournalHttpXmlStats, TJournalHttpXml, nullptr)
MK_DEFINIR_CLASSE(TJournalHttpHtml, TJournalHttpCommun, nullptr)

TJournalHttpCommun::TJournalHttpCommun(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable,
                                       int32_t ATailleMaxMo, const Chaine& AChemin)
    : TCustomJournal(ANom, AChemin, false, ATailleMaxMo, AAdministrable), FPrefixe(APrefixe) {}

void TJournalHttpCommun::Ecrire(const Chaine& ATexte) {
  // A journal never raises to its caller: the record is lost (the failure
  // told by EcrireLigne).
  try {
    EcrireLigne(ATexte);
  } catch (...) {
  }
}

int64_t TJournalHttpCommun::PositionEnregistrement(IFormatter& AFormateur) {
  TStream* flux = AFormateur.GetStream();
  const Chaine pied = GetPied();
  // Without a footer a record goes at the file's end as it stands, as in
  // every journal.
  if (pied.empty()) return TCustomJournal::PositionEnregistrement(AFormateur);
  // A file emptied by hand while it is open: write from its new end, where
  // the header goes again.
  if (flux->GetPosition() > TailleFichierCourant(flux)) flux->Seek(0, TSeekOrigin::soEnd);
  const int64_t longueurPied = LongueurPied(AFormateur.GetEncoding(), pied);
  const int64_t position = flux->GetPosition();
  if (position > 0 && position >= longueurPied) return flux->Seek(-longueurPied, TSeekOrigin::soCurrent);
  return position;
}

Chaine TJournalHttpCommun::FinFichier() { return GetPied(); }

int64_t TJournalHttpCommun::LongueurPied(TEncoding* AEncodage, const Chaine& APied) {
  if (AEncodage != FEncodagePied || APied != FPiedMesure) {
    FLongueurPied = static_cast<int64_t>(AEncodage->GetBytes(APied).size());
    FEncodagePied = AEncodage;
    FPiedMesure = APied;
  }
  return FLongueurPied;
}

Chaine TJournalHttpCommun::GetTypeMime() { return u"text/plain"; }

Chaine TJournalHttpCommun::GetNomFichierCourant() { return NomFichierDate(FPrefixe, Now(), true); }

Chaine TJournalHttpCommun::GetPied() { return Chaine(); }

Chaine TJournalHttpCommun::GetNomFichierDuJour(TDateTime ADate) {
  return GetNomFichier(FPrefixe + FormatDateTime(u"yyyy-mm-dd", ADate));
}

TJournalHttpXml::TJournalHttpXml(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable,
                                 int32_t ATailleMaxMo, const Chaine& AFeuilleStyle, const Chaine& ARacine,
                                 const Chaine& AChemin)
    : TJournalHttpCommun(ANom, APrefixe, AAdministrable, ATailleMaxMo, AChemin),
      FRacine(ARacine),
      FFeuilleStyle(AFeuilleStyle) {}

Chaine TJournalHttpXml::GetEntete() {
  Chaine entete = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  entete += kFinLigneJournal;
  if (!FFeuilleStyle.empty()) {
    entete += u"<?xml-stylesheet href=\"" + FFeuilleStyle + u"\" type=\"text/xsl\"?>";
    entete += kFinLigneJournal;
  }
  // The opening tag stands on its own line, as every record does.
  entete += u"<" + FRacine + u">";
  entete += kFinLigneJournal;
  return entete;
}

Chaine TJournalHttpXml::LigneLignesIgnorees(const Chaine& ATexte) { return u"<!-- " + ATexte + u" -->"; }

Chaine TJournalHttpXml::GetTypeMime() { return u"text/xml"; }

Chaine TJournalHttpXml::GetPied() { return kFinLigneJournal + (u"</" + FRacine + u">"); }

TJournalHttpXmlStats::TJournalHttpXmlStats(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable,
                                           int32_t ATailleMaxMo, const Chaine& AFeuilleStyle, const Chaine& ARacine,
                                           const Chaine& AChemin, const Chaine& ANomStatistiques)
    : TJournalHttpXml(ANom, APrefixe, AAdministrable, ATailleMaxMo, AFeuilleStyle, ARacine, AChemin),
      FNomStatistiques(ANomStatistiques) {}

bool TJournalHttpXmlStats::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TJournalHttpXmlStats, IFournisseurLogStatistiques>(this, AIID, AObj) ||
         TJournalHttpXml::ChercherInterface(AIID, AObj);
}

Chaine TJournalHttpXmlStats::GetNomFichierLogHier() { return GetNomFichierDuJour(Now() - 1.0); }

TJournalHttpHtml::TJournalHttpHtml(const Chaine& ANom, const Chaine& APrefixe, bool AAdministrable,
                                   int32_t ATailleMaxMo, const Chaine& APied, const Chaine& AEntete,
                                   const Chaine& AChemin)
    : TJournalHttpCommun(ANom, APrefixe, AAdministrable, ATailleMaxMo, AChemin), FEntete(AEntete), FPied(APied) {}

TJournalHttpHtml::TJournalHttpHtml(const Chaine& ANom, bool AAdministrable, int32_t ATailleMaxMo,
                                   const Chaine& AChemin)
    : TJournalHttpHtml(ANom, Chaine(), AAdministrable, ATailleMaxMo, PiedEvenements(), PageEvenements() + u"<SCRIPT>",
                       AChemin) {}

TJournalHttpHtml* TJournalHttpHtml::CreerJournalEvenements(const Chaine& ANom, bool AAdministrable,
                                                          int32_t ATailleMaxMo, const Chaine& AChemin) {
  return new TJournalHttpHtml(ANom, AAdministrable, ATailleMaxMo, AChemin);
}

Chaine TJournalHttpHtml::PiedEvenements() { return u"</SCRIPT>\r\n</BODY>\r\n</HTML>"; }

Chaine TJournalHttpHtml::GetEntete() { return FEntete + kFinLigneJournal; }

Chaine TJournalHttpHtml::GetTypeMime() { return u"text/html"; }

Chaine TJournalHttpHtml::GetPied() { return kFinLigneJournal + FPied; }

Chaine TJournalHttpHtml::LigneLignesIgnorees(const Chaine& ATexte) {
  if (UpperCase(FPied).find(u"</SCRIPT>") == Chaine::npos) return ATexte;
  // The ten arguments of the viewer's AjouterEvenement: the time, then only
  // the message. The text holds no quote nor backslash.
  return Format(u"AjouterEvenement (\"%s\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"%s\", \"\");",
                {FormatDateTime(FormatSettings().LongTimeFormat, Now()), ATexte});
}
