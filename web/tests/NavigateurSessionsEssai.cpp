#include "web/tests/NavigateurSessionsEssai.h"

#include <vector>

#include "http/BlackListServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "platform/DocumentXml.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/SessionXML.h"

namespace {

class TClientNavigateurEssai : public IClientSessionXML {
 public:
  Chaine AdresseIP() override { return u"10.0.0.7"; }
  void SignalerEvenement(typeEvenementAccesSurSite) override {}
};

Chaine EntreNavigateurEssai(const Chaine& ATexte, ChaineVue ADebut, ChaineVue AFin) {
  const size_t debut = ATexte.find(ADebut);
  if (debut == Chaine::npos) return Chaine();
  const size_t fin = ATexte.find(AFin, debut + ADebut.size());
  return ATexte.substr(debut + ADebut.size(), fin - debut - ADebut.size());
}

}  // namespace

Chaine TNavigateurSessionsEssai::OrdreSuivant() const {
  return CrypterSelonGenreCryptage(UIntToStr(Ordre + 1), Cle, false, GenreCryptage_AES);
}

Chaine TNavigateurSessionsEssai::Appeler(const Chaine& AFonction, const Chaine& AXml, const Chaine& AIDSaisie) {
  Chaine ordre = OrdreSuivant();
  const Chaine parametre = CrypterSelonGenreCryptage(AXml, Cle, false, GenreCryptage_Leger);
  Chaine reponse;
  if (Transport) {
    Erreur = HttpErreurRequete_Aucune;
    reponse = Transport(AFonction, ordre, parametre, AIDSaisie);
  } else {
    TClientNavigateurEssai client;
    Table.Execute(client, Session, reponse, Erreur, Chaine(), false, u"HEXA", AIDSaisie, parametre, AFonction, ordre);
  }
  return LireReponse(reponse);
}

Chaine TNavigateurSessionsEssai::LireReponse(const Chaine& AReponse) {
  const size_t separateur = AReponse.find(u"__");
  const size_t esperluettes = AReponse.find(u"&&");
  if (separateur == Chaine::npos || esperluettes == Chaine::npos) return Chaine();
  const uint32_t session = static_cast<uint32_t>(StrToIntDef(AReponse.substr(0, separateur), 0));
  const Chaine corps = AReponse.substr(esperluettes + 2);
  if (session == 0) {
    // The error answer: its code, in the light form under no key.
    if (Erreur == HttpErreurRequete_Aucune) {
      const Chaine xml = DecrypterSelonGenreCryptage(corps, Chaine(), false, GenreCryptage_Leger);
      Erreur = static_cast<TypeHttpErreurRequete>(StrToIntDef(EntreNavigateurEssai(xml, u"G=\"", u"\""), 0));
    }
    return Chaine();
  }
  Session = session;
  const Chaine clair = DecrypterSelonGenreCryptage(AReponse.substr(separateur + 2, esperluettes - separateur - 2), Cle,
                                                   false, GenreCryptage_AES);
  Ordre = static_cast<uint32_t>(StrToIntDef(clair.substr(0, clair.find(u"__")), 0));
  return TCryptageInternet::TryFluxClientLegerVersServeur(corps.substr(0, corps.size() - 2), Cle);
}

Chaine TNavigateurSessionsEssai::Poster(const Chaine& AFonction, const Chaine& AXml) {
  Chaine chemin = u"/appelfonctionz" + Format(u"%.5d", {static_cast<int64_t>(Session)}) + u"n" + OrdreSuivant() + u"y";
  Table.SurEvenementPostSurCommunicationAvecServeur(nullptr, chemin);
  if (chemin == u"/ErreurSurPost") {
    Erreur = HttpErreurRequete_PageExpiree_2;
    return Chaine();
  }
  return Appeler(AFonction, AXml);
}

Chaine TNavigateurSessionsEssai::Connecter(TypeGenreEspace AEspace, ChaineVue ALogin, ChaineVue AMotDePasse) {
  Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"" + IntToStr(AEspace) + u"\"/></FonctionParametres>");
  const Chaine identification = Appeler(
      u"Identification", u"<Identification><Identifiant T=\"3\">" + Chaine(ALogin) + u"</Identifiant></Identification>");
  // The challenge: every other character of the deciphered text before "__".
  const Chaine cle = AnsiLowerCase(AMotDePasse);
  const Chaine texte =
      TCryptageInternet::TryFluxDecrypteString(EntreNavigateurEssai(identification, u"L=\"", u"\""), cle);
  const Chaine avant = texte.substr(0, texte.find(u"__"));
  Chaine challenge;
  for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
  const Chaine reponse = Appeler(u"Authentification", u"<Authentification><Challenge T=\"3\">" +
                                                          TCryptageInternet::FluxCrypteString(challenge, cle) +
                                                          u"</Challenge></Authentification>");
  const Chaine cleSession =
      TCryptageInternet::TryFluxDecrypteString(EntreNavigateurEssai(reponse, u"<Cle T=\"3\">", u"</Cle>"), cle);
  if (!cleSession.empty()) Cle = cleSession.substr(0, cleSession.find(u"__"));
  return reponse;
}

Chaine TNavigateurSessionsEssai::Reference(uint32_t AIdent) const {
  auto* session = dynamic_cast<Objet_SessionutilisateurXML*>(Table.Session(Session).SessionUtilisateur());
  if (session == nullptr) return UIntToStr(AIdent);
  TDocumentXml document = TDocumentXml::Creer();
  document.ChargerXml(u"<R N=\"" + UIntToStr(AIdent) + u"\"/>");
  session->ChiffrerNumerosRessources(document);
  Chaine reference;
  document.Noeud().SelectionnerNoeud(u"/R").LireAttribut(u"N", reference);
  return reference;
}
