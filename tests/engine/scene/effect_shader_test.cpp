/*
 * Checks that draw nodes, radial progress and particles are drawn with a shader set on them. Each
 * node is red by itself, and the shared shader puts out green whatever the colour, so a red pixel
 * means a node went on using its default shader.
 */
#include <gtest/gtest.h>

#include "engine/render/shader_state.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/draw_node.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/radial_progress.h"
#include "support/gl_fixture.h"

namespace ondavel {

using EffectShaders = test::GlTest;

TEST_F(EffectShaders, DrawingRadialAndParticleNodesDrawWithTheirShaderState) {
    auto flat = std::make_shared<ShaderState>(std::make_shared<ShaderSource>(ShaderSource{"flat",
                                                                                          R"(
precision mediump float;
uniform vec4 u_fill;
varying vec4 v_color;
void main() { gl_FragColor = u_fill * v_color.a; }
)",
                                                                                          {}}));
    // The shader multiplies this fill by the vertex alpha alone. Neither the node's red nor its
    // texture can reach the output.
    flat->set("u_fill", glm::vec4(0, 1, 0, 1));

    auto& shapes = engine.stage().add<DrawNode>();
    shapes.drawSolidRect({0, 0, 100, 100}, {255, 0, 0, 255});
    const uint8_t red[] = {255, 0, 0, 255};
    auto& ring = engine.stage().add<RadialProgress>(SpriteFrame::whole(Texture::fromPixels(1, 1, red)));
    // The three nodes stand side by side, each 100 wide, and the probes at 50, 150 and 250 hit
    // their middles.
    ring.setSize(100, 100);
    ring.setPosition(100, 0);
    ring.setPercentage(100);
    std::string error;
    auto& sparks = engine.stage().add<ParticleSystem>(std::make_shared<const ParticleConfig>(
        *ParticleConfig::parse(R"({"total": 1, "rate": 60, "size": 100, "color": [255, 0, 0, 255]})", error)));
    sparks.setPosition(250, 50);
    // Particles are emitted by the step, not by drawing: 60 a second for 1/60 s gives the one
    // needed.
    engine.step(1.0 / 60);

    shapes.setShader(flat);
    ring.setShader(flat);
    sparks.setShader(flat);
    const Image image = drawFrame();
    for (int x : {50, 150, 250}) EXPECT_TRUE(test::colorNear(pixel(image, x, 50), {0, 255, 0, 255})) << x;
}

}  // namespace ondavel
