#include "web/PremieresPagesConnexionENT.h"

#include "foundation/Interface.h"
#include "shell/I_GestionParametresENT.h"
#include "web/RessourcesServiceWebENT.h"
#include "web/VlmHttpEnt.h"

namespace {

// The public address of the spaces with its port, ending with "/": a
// path after the host name keeps its place after the port ("host/dir" and
// 81 give "http://host:81/dir/").
Chaine AdresseBaseEspaces() {
  Chaine adresse;
  Chaine port = u"80";
  if (const IPtr<IGestionParametresENT> ent = GestionParametresENT()) {
    adresse = ent->GetAdressePubliqueEspaces();
    port = ent->GetPortPublicEspaces();
  }
  const size_t barre = adresse.find(u'/');
  if (barre == Chaine::npos) return u"http://" + adresse + u":" + port + u"/";
  return u"http://" + adresse.substr(0, barre) + u":" + port + u"/" + adresse.substr(barre + 1) + u"/";
}

Chaine PageFrameset(const Chaine& AJeton, const char16_t* AEspace) {
  const Chaine base = AdresseBaseEspaces();
  const Chaine fin = u"\" noresize marginwidth=\"0\" marginheight=\"0\" scrolling=\"";
  return u"<html>\r\n"
         u" <frameset  rows=\"0,*\" framespacing=\"0\" frameborder=\"0\">\r\n"
         u"  <frame name=\"" +
         AJeton + u"\" src=\"" + base + u"espaceent" + fin + u"no\" frameborder=\"0\">\r\n" +
         u"  <frame id=\"ajax\" src=\"" + base + u"connexionent?espace=" + AEspace + fin +
         u"yes\" frameborder=\"0\">\r\n"
         u" </frameset>\r\n"
         u"</html>\r\n";
}

Chaine PremierePage(const Chaine& AJeton, const char16_t* AErreurIdentification,
                    const TResourceString& APageErreurIdentification, const char16_t* AEspace) {
  if (AJeton == cErreurPublicationENT) return LoadResString(rsServiceWebENTPagePasDePublication);
  if (AJeton == cErreurAleaENT) return LoadResString(rsServiceWebENTPageErreurAleas);
  if (AJeton == AErreurIdentification) return LoadResString(APageErreurIdentification);
  return PageFrameset(AJeton, AEspace);
}

}  // namespace

Chaine PremierePageConnexionENTProfesseur(const Chaine& AJeton) {
  return PremierePage(AJeton, VlmHttpEnt::cErreurJetonProfesseur, rsServiceWebENTPageErreurProfesseur, u"professeur");
}

Chaine PremierePageConnexionENTParent(const Chaine& AJeton) {
  return PremierePage(AJeton, VlmHttpEnt::cErreurJetonResponsable, rsServiceWebENTPageErreurResponsable, u"parent");
}

Chaine PremierePageConnexionENTEleve(const Chaine& AJeton) {
  return PremierePage(AJeton, VlmHttpEnt::cErreurJetonEleve, rsServiceWebENTPageErreurEleve, u"eleve");
}
