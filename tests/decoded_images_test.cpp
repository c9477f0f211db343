// The decoded-image store the texture loader draws on: one decode per file
// while the file is unchanged, a fresh decode once it changes, and no memory
// of failures, so a file that cannot be read now is tried again next time.
#include "engine/render/decoded_images.h"
#include "png_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DecodedImages : public ::testing::Test {
  protected:
    void TearDown() override { forgetDecodedImages(); }

    std::string writeImage(int width, unsigned char value)
    {
        const std::string path = dir_.file("image.png");
        EXPECT_TRUE(writePng(path, width, 1, 3,
                             std::vector<unsigned char>(static_cast<std::size_t>(width) * 3, value)));
        return path;
    }

    TempDir dir_;
};

TEST_F(DecodedImages, AnUnchangedFileIsDecodedOnce)
{
    const std::string path = writeImage(2, 40);
    const auto first = decodedImage(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, 2);
    EXPECT_EQ(first->height, 1);
    EXPECT_EQ(first->channels, 3);
    EXPECT_EQ(first->pixels, std::vector<unsigned char>(6, 40));
    EXPECT_EQ(decodedImage(path), first);

    forgetDecodedImages();
    const auto afterForgetting = decodedImage(path);
    ASSERT_TRUE(afterForgetting);
    EXPECT_NE(afterForgetting, first) << "decoded anew";
    EXPECT_EQ(first->pixels, afterForgetting->pixels) << "a holder keeps its image";
}

TEST_F(DecodedImages, AChangedFileIsDecodedAgain)
{
    const auto before = decodedImage(writeImage(2, 40));
    const auto after = decodedImage(writeImage(3, 90));
    ASSERT_TRUE(before && after);
    EXPECT_EQ(after->width, 3);
    EXPECT_EQ(after->pixels, std::vector<unsigned char>(9, 90));
}

TEST_F(DecodedImages, FailuresAreTriedAgain)
{
    const std::string path = dir_.file("image.png");
    EXPECT_FALSE(decodedImage(path)) << "missing";
    dir_.write("image.png", "not an image");
    EXPECT_FALSE(decodedImage(path)) << "undecodable";
    writeImage(2, 7);
    const auto image = decodedImage(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, std::vector<unsigned char>(6, 7));
}

}  // namespace
