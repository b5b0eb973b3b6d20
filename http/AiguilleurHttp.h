#pragma once
// TAiguilleurHttp: the router of an HTTP server. For each kind of request it
// keeps a table of exact URLs (sorted, compared without case), an ordered
// list of URL filters and a default handler, and gives the server the
// handler of a request's kind and URL: exact URLs are looked up decoded and
// normalised, filters see the URL as received, the default comes last.
// Entries own their handler; the router owns its entries, the default
// handlers still set when it is destroyed, and its context object.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "http/TraitementRequeteHttp.h"

// The server routes GET and HEAD as GRH_Get, POST as GRH_Post.
enum TypeGenreRequeteHttp : uint8_t { GRH_Get, GRH_Post, GRH_Put, GRH_Delete };

class TAiguillageTraitementRequeteHttp : public TObject {
  MK_CLASSE(TAiguillageTraitementRequeteHttp);

 public:
  explicit TAiguillageTraitementRequeteHttp(TypeGenreRequeteHttp AGenreRequete) : FGenreRequete(AGenreRequete) {}
  ~TAiguillageTraitementRequeteHttp() override;
  TAiguillageTraitementRequeteHttp(const TAiguillageTraitementRequeteHttp&) = delete;
  TAiguillageTraitementRequeteHttp& operator=(const TAiguillageTraitementRequeteHttp&) = delete;

  TypeGenreRequeteHttp FGenreRequete;
  std::unique_ptr<TTraitementRequeteHttp> FTraitementRequeteHttp;
};

class TLienUrlTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
  MK_CLASSE(TLienUrlTraitementRequeteHttp);

 public:
  TLienUrlTraitementRequeteHttp(TypeGenreRequeteHttp AGenreRequete, const Chaine& AUrl);
  // Normalised (TAiguilleurHttp::TransformerUrl).
  Chaine FUrl;
};

class TFiltreTraitementRequeteHttp : public TAiguillageTraitementRequeteHttp {
  MK_CLASSE(TFiltreTraitementRequeteHttp);

 public:
  using TAiguillageTraitementRequeteHttp::TAiguillageTraitementRequeteHttp;
  // AUrl as the request gave it (not decoded).
  virtual bool EstConcernePar(const Chaine& AUrl) = 0;
};

class TAiguilleurHttp : public TObjetInterfacable {
  MK_CLASSE(TAiguilleurHttp);

 public:
  explicit TAiguilleurHttp(TObject* AContexte = nullptr);
  ~TAiguilleurHttp() override;

  void AjouterLienUrl(TypeGenreRequeteHttp AGenre, const Chaine& AUrl, TTraitementRequeteHttp* ATraitement);
  void AjouterFiltre(TFiltreTraitementRequeteHttp* AFiltre, TTraitementRequeteHttp* ATraitement);
  // A link goes to its sorted place, unless a link of the same normalised
  // URL is there already: the first registration stays and the new entry
  // is freed. Any other entry is appended to the filters of its kind.
  void AjouterAiguillage(TAiguillageTraitementRequeteHttp* AAiguillage);
  // The previous default is not freed (its owner may be someone else);
  // nil clears the slot.
  TAiguilleurHttp& DefinirTraitementParDefaut(TypeGenreRequeteHttp AGenre, TTraitementRequeteHttp* ATraitement);
  bool Aiguiller(TypeGenreRequeteHttp AGenre, const Chaine& AUrl, TTraitementRequeteHttp*& ATraitement);

  // "\" as "/", lower case, a leading "/".
  static Chaine TransformerUrl(ChaineVue AUrl);
  TObject* Contexte() const { return FContexte.get(); }

 private:
  struct TTableGenre {
    std::vector<std::unique_ptr<TLienUrlTraitementRequeteHttp>> Liens;
    std::vector<std::unique_ptr<TFiltreTraitementRequeteHttp>> Filtres;
    TTraitementRequeteHttp* ParDefaut = nullptr;
  };
  std::array<TTableGenre, 4> FTables;
  std::unique_ptr<TObject> FContexte;
};
