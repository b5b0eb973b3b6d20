#include "web/JournalRefusConsole.h"

#include "foundation/FluxTexte.h"
#include "foundation/MotDePasseCrypte.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "shell/CustomJournal.h"

namespace {

const TResourceString rsConsoleRefusMotDePasse{
    "web.Console.RefusMotDePasse",
    u"Console : connexion refusée au client %0:s : mot de passe faux pour le compte « %1:s » (le compte garde "
    u"au plus %2:d caractères de son mot de passe, majuscules et minuscules confondues)."};
const TResourceString rsConsoleRefusCompte{
    "web.Console.RefusCompte",
    u"Console : connexion refusée au client %0:s : compte inconnu (la console s'ouvre au compte « %1:s » seulement)."};
const TResourceString rsConsoleRefusDefi{
    "web.Console.RefusDefi",
    u"Console : connexion refusée au client %0:s : réponse à un défi que la console ne tient pas ou plus "
    u"(rechargez la page)."};
const TResourceString rsConsoleRefusAlgorithme{
    "web.Console.RefusAlgorithme",
    u"Console : connexion refusée au client %0:s : authentification autre que Digest MD5 (qop \"auth\")."};
const TResourceString rsConsoleQuarantaine{
    "web.Console.Quarantaine",
    u"Console : client %0:s en quarantaine pendant %1:d min après trop de mots de passe faux : toute requête "
    u"de sa part reçoit 403 d'ici là."};
const TResourceString rsConsoleRefusNonJournalises{"web.Console.RefusNonJournalises",
                                                     u"Console : %d refus de plus, non journalisés."};

// What the journal shows of a client key or of the account: one line,
// escaped for the page the journal is.
constexpr size_t kLongueurJournal = 64;

Chaine TexteLigne(const Chaine& ATexte) {
  Chaine texte = ATexte.substr(0, kLongueurJournal);
  for (Char& c : texte)
    if (c < 0x20 || c == 0x7F || c == u'\u2028' || c == u'\u2029') c = u'?';
  return FluxTexte::EchapperHtml(texte, true);
}

}  // namespace

void TJournalRefusConsole::Refus(TypeVerdictAuthentification AVerdict, const Chaine& AClient,
                                 const Chaine& ACompte) {
  const Chaine client = TexteLigne(AClient);
  switch (AVerdict) {
    case VerdictAccepte:
    case VerdictChallengePerime: return;
    case VerdictReponseFausse:
      Ecrire(Format(LoadResString(rsConsoleRefusMotDePasse),
                    {client, TexteLigne(ACompte), TypeMotDePasseCrypte::cLongueurMax}));
      return;
    case VerdictIdentifiantInconnu:
      Ecrire(Format(LoadResString(rsConsoleRefusCompte), {client, TexteLigne(ACompte)}));
      return;
    case VerdictAlgorithmeInconnu: Ecrire(Format(LoadResString(rsConsoleRefusAlgorithme), {client})); return;
    case VerdictChallengeInconnu:
    case VerdictOpaqueDifferent:
    case VerdictCompteurFaux: Ecrire(Format(LoadResString(rsConsoleRefusDefi), {client})); return;
  }
}

void TJournalRefusConsole::Quarantaine(const Chaine& AClient, int32_t AMinutes) {
  Ecrire(Format(LoadResString(rsConsoleQuarantaine), {TexteLigne(AClient), AMinutes}));
}

void TJournalRefusConsole::Ecrire(const Chaine& ATexte) {
  const TDateTime maintenant = Now();
  const auto ligne = [&](const Chaine& AMessage) {
    TCustomJournal::EcrireDansJournal(
        u"Blacklist", u"<DIV class=\"message\">" + FormatDateTime(u"hh:nn:ss", maintenant) + u" " + AMessage + u"</DIV>");
  };
  if (maintenant - FDebutMinute >= 1.0 / (24 * 60) || maintenant < FDebutMinute) {
    if (FNonEcrits > 0) ligne(Format(LoadResString(rsConsoleRefusNonJournalises), {FNonEcrits}));
    FDebutMinute = maintenant;
    FLignes = 0;
    FNonEcrits = 0;
  }
  if (FLignes >= cLignesParMinute) {
    ++FNonEcrits;
    return;
  }
  ++FLignes;
  ligne(ATexte);
}
