#include "link/TraceReseau.h"

#include <gtest/gtest.h>

#include "foundation/TraceSimple.h"

namespace TraceReseauTest {

TEST(TraceReseau, UneSeuleTraceNommeeDApresLeProgramme) {
  CreerTraceReseau();
  TTraceSimple* trace = TTraceSimple::Trouver(u"Reseau");
  ASSERT_NE(trace, nullptr);
  CreerTraceReseau();
  EXPECT_EQ(TTraceSimple::Trouver(u"Reseau"), trace);
  EXPECT_EQ(trace->NbNiveaux(), 9);
  EXPECT_TRUE(trace->TraceDatee());
  const Chaine fichier = trace->GetNomFichier();
  const Chaine fin = u"/mk_link_tests.Reseau.traces";
  ASSERT_GE(fichier.size(), fin.size());
  EXPECT_EQ(fichier.substr(fichier.size() - fin.size()), fin);
  // No value in the registry: inactive.
  EXPECT_EQ(trace->NiveauActivation(), 0);
  // The other tests of this program make traces of that name of their own.
  delete trace;
}

}  // namespace TraceReseauTest
