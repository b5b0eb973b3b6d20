#include "http/fichiersinternet/GenerateurRessourcesFichiersInternet.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/Mathematique.h"
#include "http/CheminsRequeteHttp.h"
#include "http/fichiersinternet/DeclarationFichiersInternet.h"
#include "http/fichiersinternet/ProtectionCRCFichierRessource.h"
#include "platform/Chaines.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "platform/FluxFichierSousRacine.h"
#include "platform/OperationsFichiers.h"

namespace {

std::vector<IXMLNode> EnfantsGeneres(const IXMLNode& ANoeud, ChaineVue ANom) {
  std::vector<IXMLNode> enfants;
  if (!ANoeud) return enfants;
  for (IXMLNode e = ANoeud.PremierEnfant(); e; e = e.Suivant())
    if (e.EstElement() && e.NomNoeud() == ANom) enfants.push_back(e);
  return enfants;
}

Chaine TexteEnfantGenere(const IXMLNode& ANoeud, ChaineVue ANom) {
  for (const IXMLNode& e : EnfantsGeneres(ANoeud, ANom)) return e.Texte();
  return Chaine();
}

std::string LireOctetsGeneres(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

// The bytes of the file found first along the folders.
bool TrouverGenere(const std::vector<Chaine>& AChemins, const Chaine& ANom, std::string& AOctets) {
  for (const Chaine& dossier : AChemins) {
    Chaine complet;
    if (!CheminSousRacine(dossier, ANom, complet)) continue;
    std::unique_ptr<TFluxFichierSousRacine> fichier = TFluxFichierSousRacine::Ouvrir(dossier, complet);
    if (!fichier) continue;
    AOctets = LireOctetsGeneres(*fichier);
    return true;
  }
  return false;
}

Chaine EmpreinteGeneree(const std::string& AOctets) {
  return TProtectionCRCFichierRessource::CalculerCRC32Protege(
      TMethodesMathematique::Crc32(AOctets.data(), static_cast<int32_t>(AOctets.size())));
}

}  // namespace

namespace GenerateurRessourcesFichiersInternet {

std::vector<Chaine> Generer(const Chaine& AChemin, const Chaine& ANomFichier, const Chaine& ANomInstance,
                            const Chaine& ADossierRessources) {
  std::vector<Chaine> ecrites;
  Chaine base = AChemin;
  std::replace(base.begin(), base.end(), u'\\', u'/');
  if (!base.empty() && base.back() != u'/') base += u'/';
  const Chaine cheminPrincipal = u"wwwroot\\" + ANomFichier;
  std::string octetsPrincipal;
  if (!TrouverGenere({base}, cheminPrincipal, octetsPrincipal))
    throw Exception(u"Déclaration introuvable : " + base + cheminPrincipal);
  CreerRepertoires(ADossierRessources);
  auto ecrire = [&](const Chaine& AChemin, const std::string& AOctets) {
    const Chaine nom = TDeclarationFichiersInternet::GetNomRessource(ANomInstance, AChemin);
    if (!EcrireFichierAtomique(ADossierRessources + u"/" + nom, AOctets, false))
      throw Exception(u"Écriture impossible : " + ADossierRessources + u"/" + nom);
    ecrites.push_back(nom);
  };

  const IXMLDocument principal = TDocumentXml::Creer();
  principal.ChargerOctets(octetsPrincipal, true);
  const IXMLNode racine = principal.ElementDocument();
  std::vector<Chaine> chemins;
  for (const IXMLNode& chemin : EnfantsGeneres(racine, u"chemin")) {
    Chaine dossier = base + chemin.Texte();
    std::replace(dossier.begin(), dossier.end(), u'\\', u'/');
    while (!dossier.empty() && dossier.back() == u'/') dossier.pop_back();
    chemins.push_back(dossier);
  }
  for (const IXMLNode& declaration : EnfantsGeneres(racine, u"declaration")) {
    const Chaine cheminDeclaration = declaration.Texte();
    std::string octets;
    if (!TrouverGenere(chemins, cheminDeclaration, octets))
      throw Exception(u"Déclaration introuvable : " + cheminDeclaration);
    const IXMLDocument fichiers = TDocumentXml::Creer();
    fichiers.ChargerOctets(octets, true);
    for (const IXMLNode& fichier : EnfantsGeneres(fichiers.ElementDocument(), u"fichier")) {
      Chaine commande;
      fichier.LireAttribut(u"commande", commande);
      if (commande == u"regrouper" || commande == u"DEBUG") continue;
      Chaine nom = StringReplace(TexteEnfantGenere(fichier, u"nom"), u"_PLUS_", u"+", true, false);
      nom = StringReplace(nom, u"_MOINS_", u"-", true, false);
      std::string contenu;
      if (!TrouverGenere(chemins, nom, contenu)) throw Exception(u"Fichier déclaré introuvable : " + nom);
      ecrire(nom, contenu);
      fichier.EcrireAttribut(u"CRC", EmpreinteGeneree(contenu));
    }
    const std::string declaree = fichiers.EnUtf8();
    ecrire(cheminDeclaration, declaree);
    declaration.EcrireAttribut(u"CRC", EmpreinteGeneree(declaree));
  }
  ecrire(cheminPrincipal, principal.EnUtf8());
  return ecrites;
}

}  // namespace GenerateurRessourcesFichiersInternet
