#pragma once
// The records of the web client's published files, the lists they are
// gathered in and the filters that choose them (DeclarationFichiersInternet.h
// owns the records; lists and filters only point at them). Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Ensemble.h"
#include "platform/Texte.h"

// The spaces a web file is used in: bit n for space n (32 bytes).
using TypeEnsembleEspaces = TEnsemble<uint8_t, 0, 255>;

// From the "commande" attribute of a declared file.
enum TypeCommandeFichierInternet : uint8_t {
  CFI_Numeroter,
  CFI_NePasNumeroter,
  // Delivered only inside its group (or by itself when groups are off).
  CFI_Ignorer,
  // Stands for the concatenation of the files of its group.
  CFI_Regrouper,
};

// Compared exactly; an absent or unknown command is CFI_Ignorer.
TypeCommandeFichierInternet CommandeDeTexte(ChaineVue ATexte);

// Path "\" separated, lower case, "\" -> "/".
Chaine UrlDeChemin(ChaineVue AChemin);

class IEstUnFichierJsCss : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5194AF60-3DA8-4BA8-B4FA-C21D8888D595}"_guid;
  // A script or style sheet used in that space.
  virtual bool EstDansEspace(uint8_t AEspace) = 0;

 protected:
  ~IEstUnFichierJsCss() = default;
};

// One published file; its owner frees it.
class TInfosPublicationFichierServeurHttp : public TObjetInterfacable {
  MK_CLASSE(TInfosPublicationFichierServeurHttp);

 public:
  // AUrl empty: the URL is made from the path.
  TInfosPublicationFichierServeurHttp(ChaineVue AChemin, const Chaine& ACRC, ChaineVue AUrl);

  // Relative to the web root, "\" separated.
  Chaine FCheminFichier;
  // With its dot, lower case.
  Chaine FExtension;
  // Lower case, "/" separated.
  Chaine FUrl;
  Chaine FCRC;
};

// One declared web file.
class TInfosPublicationFichierEspaces : public TInfosPublicationFichierServeurHttp, public IEstUnFichierJsCss {
  MK_CLASSE(TInfosPublicationFichierEspaces);

 public:
  TInfosPublicationFichierEspaces(ChaineVue ANom, bool ASansOffuscation, const TypeEnsembleEspaces& AEspaces,
                                  const Chaine& AProgression, const Chaine& AMedia, int32_t AOrdre,
                                  const Chaine& ACRC, const Chaine& ARegroupement,
                                  TypeCommandeFichierInternet ACommande, ChaineVue AUrl);

  // ".css" or ".js".
  bool EstJsOuCss() const;
  bool EstDansEspace(uint8_t AEspace) override;
  // May be asked for by itself (depends on the grouping option).
  bool EstPublie() const;

  TypeCommandeFichierInternet FCommande;
  Chaine FRegroupement;
  // Declaration order, from 1 across all sub-declarations.
  int32_t FOrdre;
  Chaine FMedia;
  Chaine FProgression;
  TypeEnsembleEspaces FEspaces;
  bool FSansOffuscation;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// A list of records it does not own.
class TListeFichiersServeurHttp : public TObject {
  MK_CLASSE(TListeFichiersServeurHttp);

 public:
  TListeFichiersServeurHttp() = default;
  // Appends.
  virtual void Ajouter(TInfosPublicationFichierServeurHttp* AInfos);
  int32_t Count() const { return static_cast<int32_t>(FElements.size()); }
  TInfosPublicationFichierServeurHttp* Element(int32_t AIndex) const { return FElements.at(static_cast<size_t>(AIndex)); }

 protected:
  std::vector<TInfosPublicationFichierServeurHttp*> FElements;
};

// Kept in declaration order: a record goes before the first one of a
// greater FOrdre, so equal orders keep their arrival order.
class TListeFichiersEspaces : public TListeFichiersServeurHttp {
  MK_CLASSE(TListeFichiersEspaces);

 public:
  TListeFichiersEspaces() = default;
  void Ajouter(TInfosPublicationFichierServeurHttp* AInfos) override;
};

class TFiltreFichiersServeurHttp : public TObject {
  MK_CLASSE(TFiltreFichiersServeurHttp);

 public:
  TFiltreFichiersServeurHttp() = default;
  // A new empty list; the caller owns it.
  virtual std::unique_ptr<TListeFichiersServeurHttp> CreerListe();
  // Here: every record.
  virtual bool Passe(TInfosPublicationFichierServeurHttp& AInfos);
};

// The declared web files, of one space when AControlerEspace (then scripts
// and style sheets only), in declaration order.
class TFiltreFichiersServeurHttpPourCssEtScript : public TFiltreFichiersServeurHttp {
  MK_CLASSE(TFiltreFichiersServeurHttpPourCssEtScript);

 public:
  TFiltreFichiersServeurHttpPourCssEtScript(uint8_t AEspace, bool AControlerEspace)
      : FEspace(AEspace), FControlerEspace(AControlerEspace) {}
  std::unique_ptr<TListeFichiersServeurHttp> CreerListe() override;
  bool Passe(TInfosPublicationFichierServeurHttp& AInfos) override;

 private:
  uint8_t FEspace;
  bool FControlerEspace;
};
