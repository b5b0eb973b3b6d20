#pragma once
// The pupils' desktop gadget (a sidebar gadget showing their homework).
//
// TGestionnaireGadgets builds, on demand, the gadget's package: a zip archive
// made in memory (no file is written), holding the manifest "gadget.xml",
// the gadget's HTML pages, the script "js/ParametresSysteme.js" carrying the
// pupil's enciphered parameters and the gadget's static files, all taken from
// the program's data resources (wwwroot/Gadgets/, carried to ressources/RCDATA
// by the build). The installed gadget then posts its parameters to
// "appelGadget" and receives the pupil's lesson book for the next four weeks.
//
// The declarations are read once at creation; each gadget's description on
// its first package or version request, kept until the manager goes. The
// application creates one at start and registers it under
// IGestionnaireGadgets. Main thread only.
//
// The parameters of the script are enciphered under the server's gadget key
// (CleGadgets), 16 upper-case hexadecimal digits drawn from the
// cryptographic generator at the first start and kept in the parameter file:
// a gadget installed from this server keeps working across restarts, and a
// key of another server (or a forged value) deciphers to nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"
#include "web/I_GestionnaireGadgets.h"
#include "web/TypeGenreEspace.h"

class IPersistanceParametresApplicatif;
class Objet_AnalyseRequeteXML;
class TStream;

namespace CleGadgets {

// The key of the parameter file (group "PARAMETRESGADGETS", element "CLE",
// scrambled as stored credentials are) made the key in use; when it holds
// none, or one that does not read, a key is drawn and saved. Without a
// parameter file, a key drawn for the life of the process. False when a
// drawn key could not be saved.
bool Initialiser(IPersistanceParametresApplicatif* APersistance);
// The key in use (drawn for the process when never set).
Chaine Cle();
// Makes ACle the key in use (tests).
void Definir(const Chaine& ACle);

}  // namespace CleGadgets

struct TObjetAuthorManifeste {
  Chaine FName;
  Chaine FLogo;
  Chaine FInfoURL;
  Chaine FInfoText;
};

struct TObjetManifeste {
  Chaine FName;
  Chaine FNamespace;
  Chaine FVersion;
  Chaine FCopyright;
  Chaine FDescription;
  Chaine FIcon;
  Chaine FPageHTMLPrincipale;
  TObjetAuthorManifeste FAuthor;
};

struct TObjetImport {
  // The name of the data resource.
  Chaine FSource;
  // The path inside the archive.
  Chaine FDestination;
};

struct TObjetPageHTML {
  Chaine FNom;
  Chaine FTitre;
  Chaine FMethodeDemarrage;
  Chaine FClasseStyle;
  std::vector<Chaine> Import;
};

struct TObjetParametresInstallGadget {
  TObjetManifeste FManifeste;
  std::vector<TObjetPageHTML> HTML;
  std::vector<TObjetImport> Import;
};

struct TObjetRequeteInstallGadget {
  uint32_t FNumero = 0;
  Chaine FFichierAssocie;
  // Loaded on first use.
  std::unique_ptr<TObjetParametresInstallGadget> FParametres;
  TypeGenreEspace FEspace = Espace_Commun;
  TypeHttpGadget FGadget = HttpGadget_CahierDeTextes_Eleves;
};

class TGestionnaireInstallGadgets {
 public:
  // Reads the declarations from the data resources of ADossierRessources
  // (a module folder, platform/FluxRessource.h); when they cannot be read
  // the journal line of Erreur() is set and no gadget is declared.
  explicit TGestionnaireInstallGadgets(const Chaine& ADossierRessources);
  ~TGestionnaireInstallGadgets();

  void DeclarationInstallGadgets();
  // "Certains fichiers sont manquants : ..." after a failed declaration.
  const Chaine& Erreur() const { return FErreur; }

  uint32_t CmpRequetes() const { return static_cast<uint32_t>(TabRequetes.size()); }
  const TObjetRequeteInstallGadget& Requete(uint32_t AIndice) const { return *TabRequetes[AIndice]; }
  // The description of a declared gadget, loaded on first use; raises when
  // its resources cannot be read.
  const TObjetParametresInstallGadget& Parametres(uint32_t AIndice);

  // The package's bytes (a zip archive) for the gadgets of kind AGadget.
  std::string GenererFichierGadget(const Chaine& AHote, const Chaine& ANomComplet, TypeHttpGadget AGadget,
                                   TypeGenreEspace AEspace, uint32_t AIdentEleve);
  // The version of the last declared gadget of the kind; empty when none.
  Chaine GetVersionRecent(TypeHttpGadget AGadget);
  static Chaine NommerFichierInstallGadget(const Chaine& ANom, TypeHttpGadget AGadget);

  // The texts of the package's entries (exposed for the tests).
  Chaine TexteManifeste(const TObjetManifeste& AManifeste, const Chaine& ANomComplet) const;
  static Chaine TextePageHtml(const TObjetPageHTML& APage);
  static std::string TexteParametresSysteme(const Chaine& AHote, const Chaine& ANomComplet, TypeHttpGadget AGadget,
                                            TypeGenreEspace AEspace, uint32_t AIdentEleve);

  TObjetManifeste ManifesteParDefaut;

 private:
  std::string LireRessource(const Chaine& ANom) const;

  Chaine FDossier;
  Chaine FErreur;
  std::vector<std::unique_ptr<TObjetRequeteInstallGadget>> TabRequetes;
};

class TGestionnaireGadgets : public TObjetInterfacable, public IGestionnaireGadgets {
  MK_CLASSE(TGestionnaireGadgets);

 public:
  // AAnalyse: the session table, for the URL cipher of the documents' links
  // (may be nil). ADossierRessources: the module folder of the resources,
  // the program's by default.
  explicit TGestionnaireGadgets(Objet_AnalyseRequeteXML* AAnalyse, const Chaine& ADossierRessources = Chaine());
  ~TGestionnaireGadgets() override;

  std::unique_ptr<TStream> GenererFichierGadget(const Chaine& AHote, uint32_t AEleve, const Chaine& ANomFichier,
                                                TypeHttpGadget AGadget, TypeGenreEspace AEspace) override;
  void TraiterAppelGadget(const Chaine& AParametres, Chaine& AReponse) override;
  void NommerFichierGadget(uint32_t AEleve, Chaine& ANom, TypeHttpGadget AGadget) override;

  TGestionnaireInstallGadgets& Install() { return *FInstall; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Objet_AnalyseRequeteXML* FAnalyse;
  std::unique_ptr<TGestionnaireInstallGadgets> FInstall;
};

namespace TXmlDonneesGadgets {

// The manifest's pieces, as the text of their elements.
Chaine CreerManifeste_Auteur(const TObjetAuthorManifeste& AAuteur);
Chaine CreerManifeste_Icon(const Chaine& ASource);
Chaine CreerManifeste_Host(const Chaine& APagePrincipale);

}  // namespace TXmlDonneesGadgets
