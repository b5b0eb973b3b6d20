#pragma once
// The register of a base's external files (photos, attached documents, letter
// templates, import reports...): one row per file kept on disk beside the
// base, with its kind, its path relative to the folder of its kind, its size
// and the MD5 digest of its content. The table stores no content: it answers
// where a file lies, whether the file on disk is the one its row describes,
// and which kinds are mirrored, through the base's external-file
// configuration, obtained on first use from the factory that the program
// installs. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/TypeListe.h"
#include "tables/communication/ConfigurationFichierExterne.h"
#include "tables/common/ModeleTableTrv.h"

class TFluxSerialisable;

struct TypeFichierExterne {
  uint32_t Ident;
  // The kind: the configuration knows each one.
  uint32_t Genre;
  // Relative to the folder of its kind.
  Chaine CheminRelatif;
  int64_t Taille;
  // The MD5 digest of the content in hexadecimal.
  Chaine Checksum;
};
MK_TYPEINFO_RECORD(TypeFichierExterne, MK_CHAMP(TypeFichierExterne, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFichierExterne, Genre, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFichierExterne, CheminRelatif, &TypeInfo_String),
                   MK_CHAMP(TypeFichierExterne, Taille, &TypeInfo_Int64),
                   MK_CHAMP(TypeFichierExterne, Checksum, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeFichierExterne);

class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne> {
  MK_CLASSE(TXiFichierExterne_Base);

 public:
  TXiFichierExterne_Base();

  TIndexComparaison<TypeFichierExterne>* FIndexGenreCheminRelatif;
};

class TXiFichierExterne : public TXiFichierExterne_Base {
  MK_CLASSE(TXiFichierExterne);

 public:
  TXiFichierExterne();
  ~TXiFichierExterne() override;

  // The factory the program installs for the base; the kept configuration is
  // forgotten.
  void SetInstanciateurConfiguration(IInstanciateurConfigurationFichierExterne* AInstanciateur);
  // The kept configuration, obtained from the factory on first use; nil
  // without factory.
  IConfigurationFichierExterne* GetConfiguration();

  // ---- Paths (empty for a missing row or an unknown kind)
  // The main root folder joined with the kind's sub-folder.
  Chaine GetRepertoireRacine(uint32_t AGenre);
  Chaine GetSousRepertoireGenre(uint32_t AGenre);
  Chaine GetRepertoireRacinePrincipal(uint32_t AGenre);
  Chaine GetSousRepertoireOriginaux(uint32_t AGenre);
  // The main root folder joined with the sub-folder of the originals.
  Chaine GetRepertoireOriginaux(uint32_t AGenre);
  // Where the file lies on disk. Empty too when the stored relative path
  // would lead out of the folder of its kind (it comes from the main server).
  Chaine GetCheminComplet(uint32_t ANumero);
  // With the kind: the kind's sub-folder joined with the relative path (the
  // form of the journals); without: the relative path.
  Chaine GetChemin(uint32_t ANumero, bool AAvecGenre);
  // The last name of the relative path.
  Chaine GetNomFichier(uint32_t ANumero);
  // AChemin without ARacine and the separator after it; AChemin itself when
  // it does not lie under ARacine.
  static Chaine CheminRelatifDepuisRacine(const Chaine& AChemin, const Chaine& ARacine);

  // ---- Kinds and files
  // The files of the kind, in the order of the (Genre, CheminRelatif) index.
  void GetFichiersDeGenre(uint32_t AGenre, TypeListeCardinal& AListe);
  // The kinds whose options hold AOption, ascending (none above 7).
  void GetGenresAvecOption(TypeOptionGenreFichierExterne AOption, TypeListeCardinal& AListe);
  bool AvecGenresASynchroniser();
  // False for a missing row.
  bool EstASynchroniser(uint32_t ANumero);
  // Empty without configuration.
  const TypeAssocInfosGenresFichierExterne& GetGenres();
  // Forgets the kept configuration, obtains it again and gives it the base's
  // file name, from which it derives its folders.
  void ReinitialiserConfiguration(const Chaine& ANomFichierBase);

  // ---- Comparison with a description received from the main server
  // True for a missing row; False when the size and digest are the row's;
  // otherwise True only when the description has a size above 0 and a digest.
  bool EstModifie(uint32_t ANumero, const TypeFichierExterne& ADescription);
  // The row exists and its relative path differs from the described one,
  // ignoring case.
  bool EstRenomme(uint32_t ANumero, const TypeFichierExterne& ADescription);

  // ---- The file on disk
  // APresent: the file exists and its size and digest are the row's. False
  // when reading the file failed.
  bool EstPresentEtSynchronise(uint32_t ANumero, bool& APresent);
  // The file's content in a new stream positioned at 0. Failures raise
  // TResultatFichierExterne (EResultat) and leave AStream empty:
  // CRFEX_ArticleInexistant, CRFEX_FichierInexistant, CRFEX_FichierVerrouille,
  // CRFEX_ErreurCopieFlux, CRFEX_FichierDesynchroniseBase or
  // CRFEX_ErreurIndetermine.
  void GetStreamFichier(uint32_t ANumero, std::unique_ptr<TFluxSerialisable>& AStream);

  IPtr<IConfigurationFichierExterne> FConfiguration;
  IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateurConfiguration;

 private:
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre);
};
