#pragma once
// The external-file configuration of a base: for each kind (genre) of
// external file, its folders and options; and the factory of that
// configuration that the program installs on a base's external-file table.
// The configuration classes themselves belong to the layers above (the school
// layer, the product, the HTTP server); the external-file table only reads
// them through these interfaces. Main thread only.
#include <cstdint>
#include <map>

#include "foundation/Interface.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeOptionGenreFichierExterne : uint8_t {
  // The files of the kind are mirrored on the web server's disk.
  OGFEX_ASynchroniser,
  OGFEX_SuppressionFichiersObsoletes,
  OGFEX_APublier,
};
MK_TYPEINFO_ENUMERATION(TypeOptionGenreFichierExterne, u"OGFEX_ASynchroniser", u"OGFEX_SuppressionFichiersObsoletes",
                        u"OGFEX_APublier");
using TypeOptionsGenreFichierExterne = TEnsemble<TypeOptionGenreFichierExterne, OGFEX_ASynchroniser, OGFEX_APublier>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsGenreFichierExterne, &TypeInfo_TypeOptionGenreFichierExterne);
static_assert(sizeof(TypeOptionsGenreFichierExterne) == 1);

// One kind of external file.
class TInfosGenreFichierExterne : public TObject {
  MK_CLASSE(TInfosGenreFichierExterne);

 public:
  TInfosGenreFichierExterne() = default;
  TInfosGenreFichierExterne(uint32_t AGenre, const Chaine& ARepertoireRacinePrincipal,
                            const Chaine& ASousRepertoireGenre, const Chaine& ASousRepertoireOriginaux,
                            TypeOptionsGenreFichierExterne AOptions);

  // The main root folder joined with the kind's sub-folder.
  Chaine GetRepertoireRacine() const;

  uint32_t FGenre = 0;
  Chaine FRepertoireRacinePrincipal;
  Chaine FSousRepertoireGenre;
  Chaine FSousRepertoireOriginaux;
  TypeOptionsGenreFichierExterne FOptions;
};

// Every configured kind by number (the configuration owns the descriptions).
using TypeAssocInfosGenresFichierExterne = std::map<uint32_t, TInfosGenreFichierExterne*>;

class IConfigurationFichierExterne : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{7593656A-2E11-4115-8FCD-9F8E02B1C904}"_guid;
  // Nil when the kind is not configured.
  virtual TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) = 0;
  virtual const TypeAssocInfosGenresFichierExterne& GetInfosGenres() = 0;
  // Recomputes the folders of every kind from the base's file name.
  virtual void Configurer(const Chaine& ANomFichierBase) = 0;

 protected:
  ~IConfigurationFichierExterne() = default;
};

class IInstanciateurConfigurationFichierExterne : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{BF224183-B29F-4592-982E-F0E8ED7E8698}"_guid;
  // A new configuration of the instanciator's base.
  virtual IPtr<IConfigurationFichierExterne> CreerConfiguration() = 0;

 protected:
  ~IInstanciateurConfigurationFichierExterne() = default;
};
