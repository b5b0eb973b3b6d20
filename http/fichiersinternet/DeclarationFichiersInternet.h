#pragma once
// The declarations of a browser client's files (scripts, style sheets,
// images, fragments): a main declaration lists the folders searched during
// development, the spaces with their numbers and the sub-declarations; each
// sub-declaration lists the files with their command, spaces and group.
// A declaration object loads one client's declarations once, checks that
// every declared file is present and untouched, tells whether a file is
// published, delivers a file or a group of files, and composes a space's
// page-head block of <link> and <script> tags with versioned URLs:
//   E_<space>_C_<version>/<url of the file>
//
// Reading mode: from the program's resources (ressources/RCDATA, one
// resource per file under GetNomRessource) when the object has an instance
// name and the option ActiverLectureRessource is on; otherwise from disk
// along the declared folders, where scripts and style sheets may be
// minified on the fly. Resources are served as stored, and only when their
// bytes still match the digest declared for them
// (ProtectionCRCFichierRessource.h). On disk every name goes through the
// engine's confining routine, folder by folder: a name never leads out of
// the declared folders.
//
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/ListeChemins.h"
#include "http/fichiersinternet/InfosPublicationFichiers.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"

class TStream;
class TTraceSimple;

class TDeclarationFichiersInternet : public TObject {
  MK_CLASSE(TDeclarationFichiersInternet);

 public:
  // ANomFichier: the main declaration's path under "wwwroot\"; AChemin
  // empty: the program's folder. Loads at once; a malformed "CRC"
  // attribute ("Valeur héxadécimale incorrecte"), a space named twice or a
  // malformed document raises out of the constructor.
  TDeclarationFichiersInternet(const Chaine& ANomFichier, const Chaine& AChemin, const Chaine& ANomInstance);
  ~TDeclarationFichiersInternet() override;
  TDeclarationFichiersInternet(const TDeclarationFichiersInternet&) = delete;
  TDeclarationFichiersInternet& operator=(const TDeclarationFichiersInternet&) = delete;

  // The resource that holds a file: "wwwroot\" removed, "\" and "." as
  // "_", prefixed by the instance name and "_", a-z upper-cased, then "+"
  // as "_PLUS_" and "-" as "_MOINS_".
  static Chaine GetNomRessource(ChaineVue ANomInstance, ChaineVue AChemin);

  void SetListeChemins(const TListeChemins& AListeChemins);
  // Declared (name compared in lower case) and published.
  bool GetFichier(const Chaine& ANom, TInfosPublicationFichierEspaces*& AInfos);
  // The content of a published file or group; nil when there is none. The
  // caller owns it.
  std::unique_ptr<TStream> GetStreamFichier(const Chaine& ANomFichier, uint8_t AEspace);
  // AStream emptied and filled with the file's bytes (never minified). In
  // resource mode the file must be declared and published; on disk any
  // file along the folders will do. False without stream or content.
  bool RemplirStream(TStream* AStream, const Chaine& ANomFichier);
  // The same content as text (byte-order mark honoured, UTF-8 otherwise);
  // empty when there is none.
  Chaine GetStringFichierEntier(const Chaine& ANomFichier);
  // The version text of a file for a space.
  virtual Chaine GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t AEspace);
  bool ExisteFichiersIncorrects();
  // The instance name, then the missing files and the altered ones.
  Chaine GetMessageFichiersIncorrects();

  bool EstLectureEnRessource() const;
  bool DeclarationsEnRessource() const { return FDeclarationsEnRessource; }
  bool ErreurSecurite() const { return FErreurSecurite; }
  const Chaine& NomInstance() const { return FNomInstance; }
  const Chaine& Chemin() const { return FChemin; }
  const TListeChemins& ListeChemins() const { return FListeChemins; }
  const std::vector<Chaine>& ListeFichiersManquants() const { return FListeFichiersManquants; }
  const std::vector<Chaine>& ListeFichiersAlteres() const { return FListeFichiersAlteres; }
  // Nil when no space has that name.
  const uint8_t* NumeroEspace(const Chaine& ANom) const;

 protected:
  // Reloads everything when the debug option is on and the reading mode
  // changed since the last load.
  void VerifierModeLecture();
  // Here: none.
  virtual std::unique_ptr<TStream> GetStreamFichierRegroupe(const Chaine& ANomFichier, uint8_t AEspace);
  // FCRC, "0" without record.
  static Chaine GetCRCDeclare(const TInfosPublicationFichierEspaces* AInfos);
  // The declared content of one file; nil when not found or altered.
  std::unique_ptr<TStream> GetStreamFichierDeclare(const Chaine& ANomFichier, TInfosPublicationFichierEspaces* AInfos);
  Chaine GetStringFichier(const Chaine& ANomFichier, TInfosPublicationFichierEspaces* AInfos);
  // Every declared record, in declaration order.
  const std::vector<std::unique_ptr<TInfosPublicationFichierEspaces>>& Fichiers() const { return FFichiers; }

 private:
  void Charger();
  void Vider();
  IXMLDocument ChargerXml(const Chaine& AChemin, const Chaine& ACRC);
  void ChargerChemins();
  void ChargerEspaces();
  void ChargerDeclarations();
  void ChargerFichiersDeclaration(const Chaine& AChemin, const Chaine& ACRC, bool ASansOffuscation);
  void ChargerFichier(const IXMLNode& ANoeud, bool ASansOffuscation);
  void DeclarerFichier(const Chaine& ANom, std::unique_ptr<TInfosPublicationFichierEspaces> AInfos,
                       const Chaine& ACRC);
  // The file found along the folders, or nil.
  std::unique_ptr<TStream> TrouverFichierDisque(const Chaine& ANom) const;
  std::unique_ptr<TStream> OuvrirFichierDisque(const Chaine& ANom, std::unique_ptr<TStream> AFichier,
                                               TInfosPublicationFichierEspaces* AInfos);
  // The program's resource of that name with its CRC-32, or nil.
  std::unique_ptr<TStream> LireRessource(const Chaine& ANomRessource, uint32_t& ACrc) const;
  TTraceSimple* GetTraceOffuscation();
  void NoterManquant(const Chaine& ANom);
  void NoterAltere(const Chaine& ANom);

  TListeChemins FListeChemins;
  std::vector<std::unique_ptr<TInfosPublicationFichierEspaces>> FFichiers;
  std::unordered_map<Chaine, TInfosPublicationFichierEspaces*> FListeFichiers;
  std::map<Chaine, uint8_t> FListeEspaces;
  std::vector<Chaine> FListeFichiersManquants;
  std::vector<Chaine> FListeFichiersAlteres;
  Chaine FChemin;
  Chaine FNomInstance;
  Chaine FNomFichier;
  int32_t FNombreFichiers = 0;
  bool FDeclarationsEnRessource = false;
  std::unique_ptr<TTraceSimple> FTraceOffuscation;
  bool FErreurSecurite = false;
};

// The declarations of the web spaces and of the console: groups of files
// delivered as one, and the page-head block.
class TDeclarationFichiersHttp : public TDeclarationFichiersInternet {
  MK_CLASSE(TDeclarationFichiersHttp);

 public:
  using TDeclarationFichiersInternet::TDeclarationFichiersInternet;

  // A new list (the filter's) of the records the filter lets pass and,
  // with AVerifierPublie, that are published. The caller owns the list, not
  // the records.
  std::unique_ptr<TListeFichiersServeurHttp> GetListeFichiers(TFiltreFichiersServeurHttp& AFiltre,
                                                              bool AVerifierPublie);
  // The <script>/<link> block of a space's page head. AProfilConnexion is
  // script written by the page builders (never text from a request): it is
  // put into the block as it is.
  Chaine ComposeCssEtScriptDEspace(uint8_t AGenreEspace, const Chaine& AProfilConnexion);
  // The block of a space's page head loads at least one script: the browser
  // application of that space is installed. Without one, the page would
  // load nothing that runs.
  bool AvecScriptDEspace(uint8_t AGenreEspace);
  // A group's version: the protected digest of the CRC-32 of its members'
  // digests; any other file's: its declared digest.
  Chaine GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t AEspace) override;

 protected:
  // The group's members one after the other, each followed by CR LF, with a
  // UTF-8 byte-order mark; nil when that text is empty.
  std::unique_ptr<TStream> GetStreamFichierRegroupe(const Chaine& ANomFichier, uint8_t AEspace) override;

 private:
  // The published records of a space's page-head block, in declaration
  // order.
  std::unique_ptr<TListeFichiersServeurHttp> FichiersDEnteteDEspace(uint8_t AGenreEspace);
  // The members of a group for a space, in declaration order.
  std::vector<TInfosPublicationFichierEspaces*> MembresGroupe(const TInfosPublicationFichierEspaces& AGroupe,
                                                              uint8_t AEspace);
};
